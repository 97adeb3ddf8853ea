// Older plan documents kept retirement savings in five fixed slots under `accounts`; both the
// schema migration and the backup import turn them into retirement account rows.
import type { AccountKind } from './records';

/** The fixed slots, in the order their accounts are created, with the kind each becomes. */
export const RETIREMENT_SLOT_KINDS = [
  ['traditional401k', 'traditional'],
  ['traditionalIRA', 'traditional'],
  ['plan457', 'traditional'],
  ['roth401k', 'roth'],
  ['rothIRA', 'roth'],
] as const satisfies readonly (readonly [string, AccountKind])[];

export type RetirementSlotKey = (typeof RETIREMENT_SLOT_KINDS)[number][0];

/** One slot as older documents wrote it; any figure may be missing. */
export interface RetirementSlot {
  balance?: number | null;
  contribution?: number | null;
  employerMatch?: number | null;
  label?: string | null;
}

/** The account id a migrated slot receives. */
export function slotAccountId(key: RetirementSlotKey): string {
  return `std-${key}`;
}

/** A slot with all three figures zero (or missing) carries nothing worth keeping. */
export function slotHasFigures(slot: RetirementSlot): boolean {
  return (slot.balance ?? 0) !== 0 || (slot.contribution ?? 0) !== 0 || (slot.employerMatch ?? 0) !== 0;
}
