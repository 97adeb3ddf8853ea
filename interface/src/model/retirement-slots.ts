// Older plan documents kept retirement savings in five fixed slots under `accounts`; both the
// schema migration and the backup import turn them into retirement account rows.
import type { AccountKind, CustomAccount } from './records';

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

/** A slot with all three figures zero (or missing) carries nothing worth keeping. */
function slotHasFigures(slot: RetirementSlot): boolean {
  return (slot.balance ?? 0) !== 0 || (slot.contribution ?? 0) !== 0 || (slot.employerMatch ?? 0) !== 0;
}

/**
 * The retirement accounts a document's slots stand for, in slot order: one for each slot with
 * figures, with the id "std-" and the slot's key, and the key as label when it has none.
 */
export function slotAccounts(accounts: Partial<Record<string, unknown>>): CustomAccount[] {
  const rows: CustomAccount[] = [];
  for (const [key, kind] of RETIREMENT_SLOT_KINDS) {
    const slot = accounts[key];
    if (typeof slot !== 'object' || slot === null || !slotHasFigures(slot as RetirementSlot)) continue;
    const figures = slot as RetirementSlot;
    rows.push({
      id: `std-${key}`,
      label: figures.label || key,
      kind,
      balance: figures.balance ?? 0,
      contribution: figures.contribution ?? 0,
      employerMatch: figures.employerMatch ?? 0,
    });
  }
  return rows;
}
