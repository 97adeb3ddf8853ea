// Statement import goes through the Store; a commit or rollback re-reads the account's register.
// Remembered CSV layouts are read and written straight through, as nothing in the snapshot shows them.
import type { AppMethods, StateAccess } from './state-access';

/** The statement-import methods, bound to one state. */
export function statementImportMethods(state: StateAccess) {
  const { client } = state;
  return {
    stageStatement(accountId, filename, text, mapping, priorText) {
      const { bankAccounts, doc } = state.data();
      const account = bankAccounts.find((a) => a.id === accountId);
      // Statements from outside the US usually write the day first.
      const preferDayFirst = (account?.currency || doc.currency) !== 'USD';
      const input = { accountId, filename, text, preferDayFirst, ...(mapping ? { mapping } : {}) };
      return client.stageStatement(priorText === undefined ? input : { ...input, priorText });
    },
    listImportBatches: (accountId) => client.listImportBatches(accountId),
    listImportIssues: (batchId) => client.listImportIssues(batchId),
    resolveImportIssue: (issueId, resolution) => client.resolveImportIssue(issueId, resolution),
    async commitImportBatch(batchId, accountId) {
      const result = await client.commitImportBatch(batchId);
      await state.rereadRegister(accountId);
      return result;
    },
    async rollbackImportBatch(batchId, accountId, mode) {
      const result = await client.rollbackImportBatch(batchId, mode);
      if (mode !== 'check') await state.rereadRegister(accountId);
      return result;
    },
    discardImportBatch: (batchId) => client.discardImportBatch(batchId),
    listMappingProfiles: () => client.listMappingProfiles(),
    saveMappingProfile: (profile) => client.saveMappingProfile(profile),
    deleteMappingProfile: (id) => client.deleteMappingProfile(id),
  } satisfies Partial<AppMethods>;
}
