// The plan input the projection and simulations consume, built from the loaded state with
// every money field already in the home currency.
import type { PlanInput, PlanSnapshot } from '../model/plan-document';
import type { OneTimeEvent } from '../model/records';
import { convertPlanRecords } from './currency';

/** The home-currency plan input of a snapshot; events are always in the home currency. */
export function buildPlanInput(snapshot: PlanSnapshot & { events?: OneTimeEvent[] }): PlanInput {
  const { doc } = snapshot;
  const converted = convertPlanRecords(snapshot);
  return {
    profile: doc.profile,
    assumptions: doc.assumptions,
    socialSecurity: doc.socialSecurity,
    otherIncome: doc.otherIncome,
    accounts: { ...doc.accounts, pension: converted.pension },
    customAccounts: converted.customs,
    stocks: converted.stocks,
    events: snapshot.events,
  };
}
