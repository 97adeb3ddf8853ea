// Bank accounts and register entries change the snapshot at once and write in the background;
// recurring rules go through the Store and re-read what they changed.
import { mergePatch } from '../../model/patch';
import { withoutEmptyCurrency } from '../../store/record-fields';
import type { AppData } from '../app-data';
import { utcToday } from '../../model/utc-today';
import { deleteEntry, deleteStoredEntry } from '../actions/delete-entry';
import { deleteRule } from '../actions/delete-rule';
import { editEntry, editStoredEntry } from '../actions/edit-entry';
import { withEntryTotalled } from '../actions/entry-lists';
import { postRecurringBacklog } from '../actions/post-recurring-backlog';
import { writeRegister } from '../actions/register-write';
import { withoutId } from './list-edits';
import type { AppMethods, StateAccess } from './state-access';

type BankAccountRecord = Omit<AppData['bankAccounts'][number], 'currency'> & { currency?: string | null };

/** The banking methods, bound to one state. */
export function bankingMethods(state: StateAccess) {
  const { client } = state;
  return {
    addBank() {
      const account = { id: crypto.randomUUID(), type: 'Savings', name: 'New account', openingBalanceCents: 0 };
      state.update((d) => ({
        ...d,
        bankAccounts: [...d.bankAccounts, account],
        txns: { ...d.txns, [account.id]: [] },
      }));
      state.background(() => client.createBankAccount({ ...account }));
      return account.id;
    },
    updateBank(id, patch) {
      state.update((d) => ({
        ...d,
        bankAccounts: d.bankAccounts.map((a) =>
          // A currency patched to empty or null returns the account to the home currency.
          a.id === id ? withoutEmptyCurrency(mergePatch<BankAccountRecord>(a, patch)) : a,
        ),
      }));
      state.background(() => client.updateBankAccount(id, patch));
    },
    deleteBank(id) {
      // Undo would put entries and rules back into an account that is gone.
      state.journal.clear();
      state.update((d) => {
        const txns = { ...d.txns };
        delete txns[id];
        return { ...d, bankAccounts: withoutId(d.bankAccounts, id), txns };
      });
      state.background(() => client.deleteBankAccount(id));
    },
    addTxn(entry) {
      const record = { ...entry, id: crypto.randomUUID(), importId: null };
      state.update((d) => {
        const list = d.txns[entry.accountId];
        // A register not read yet is counted in its totals; its rows come with the rest when read.
        if (list === undefined) return withEntryTotalled(d, record);
        return { ...d, txns: { ...d.txns, [entry.accountId]: [...list, record] } };
      });
      writeRegister(state, entry.accountId, async () => {
        await client.addTransaction({ ...record });
      });
      return record.id;
    },
    // A register read into the snapshot changes there at once; one that is not changes as stored.
    updateTxn(id, accountId, patch) {
      if (state.data().txns[accountId] !== undefined) state.journal.record(editEntry(state, id, accountId, patch));
      else void editStoredEntry(state, id, accountId, patch).then((unit) => state.journal.record(unit));
    },
    deleteTxn(id, accountId) {
      if (state.data().txns[accountId] !== undefined) state.journal.record(deleteEntry(state, id, accountId));
      else void deleteStoredEntry(state, id, accountId).then((unit) => state.journal.record(unit));
    },
    readRegisters: () => state.readRegisters(),

    listRecurring: (accountId) => client.listRecurringRules(accountId),
    async upsertRecurring(rule) {
      await client.upsertRecurringRule(rule);
      await client.postDueRecurring(utcToday());
      // Entries that fell due in other accounts appear at the next load.
      await state.rereadRegister(rule.accountId);
    },
    countRecurringBacklog: (accountId) => client.countRecurringBacklog(accountId, utcToday()),
    async postRecurringBacklog(accountId, onProgress) {
      const { posted, unit } = await postRecurringBacklog(state, accountId, onProgress);
      state.journal.record(unit);
      return posted;
    },
    async deleteRecurring(ruleId) {
      state.journal.record(await deleteRule(state, ruleId));
    },
    async undo() {
      // The offer changes at once, so a second Ctrl+Z takes back the action before.
      await state.journal.take()?.undo();
    },
  } satisfies Partial<AppMethods>;
}
