// Statement import goes through the Store; a commit or rollback re-reads the account's register.
// The reads and writes that change nothing in the snapshot are the app's pass-through methods.
import type { AppMethods, StateAccess } from './state-access';
import { prefersDayFirst } from '../../model/date-order';

/** The statement-import methods, bound to one state. */
export function statementImportMethods(state: StateAccess) {
  const { client } = state;
  return {
    prepareStatementImport() {
      return client.prepareStatementImport();
    },
    stageStatement(accountId, filename, text, mapping, priorText) {
      const { bankAccounts, doc } = state.data();
      const account = bankAccounts.find((a) => a.id === accountId);
      const preferDayFirst = prefersDayFirst(account?.currency || doc.currency);
      const input = { accountId, filename, text, preferDayFirst, ...(mapping ? { mapping } : {}) };
      return client.stageStatement(priorText === undefined ? input : { ...input, priorText });
    },
    async commitImportBatch(batchId, accountId, options) {
      const result = await client.commitImportBatch(batchId, options);
      // What the journal would put back may clash with what the import brought.
      state.journal.clear();
      await state.rereadRegister(accountId);
      return result;
    },
    async rollbackImportBatch(batchId, accountId, mode) {
      const result = await client.rollbackImportBatch(batchId, mode);
      if (mode !== 'check') {
        // The rollback removes entries an older undo would otherwise bring back.
        state.journal.clear();
        await state.rereadRegister(accountId);
      }
      return result;
    },
  } satisfies Partial<AppMethods>;
}
