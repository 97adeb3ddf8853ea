// A loaded snapshot for page tests: the default plan, no records, edited by the case.
import { defaultBackupDocument } from '../model/backup-document';
import type { PlanDocument } from '../model/plan-document';
import type { AppData } from './app-data';

/** The default plan with an empty pension and no records, after `edit`. */
export function emptyAppData(edit: (data: AppData) => void = () => {}): AppData {
  const { currency, profile, assumptions, socialSecurity, otherIncome } = defaultBackupDocument();
  const doc: PlanDocument = {
    currency,
    profile,
    assumptions,
    socialSecurity,
    otherIncome,
    accounts: { pension: { monthlyBenefit: 0, startAge: 65, colaPct: 0, label: 'Pension' } },
  };
  const data: AppData = { doc, bankAccounts: [], txns: {}, stocks: [], goals: [], customs: [], events: [], snapshots: [] };
  edit(data);
  return data;
}
