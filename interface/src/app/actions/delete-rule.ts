// Deleting a recurring rule goes through the Store and is awaited, as every rule change is;
// undone by writing the stored rule back verbatim (its id, creation time and place). Entries
// the rule posted were never touched, so nothing else needs putting back.
import type { UndoUnit } from '../undo/undo-journal';
import type { StateAccess } from '../methods/state-access';
import { quoted } from './entry-lists';

/** Deletes the rule; returns its undo, or null when there was no such rule. */
export async function deleteRule(state: StateAccess, ruleId: string): Promise<UndoUnit | null> {
  const { client } = state;
  const image = await client.recurringRuleImage(ruleId);
  await client.deleteRecurringRule(ruleId);
  if (image === null) return null;
  return {
    label: `Deleted rule ${quoted(image.rule.descr)}`,
    undo: () => client.restoreRecurringRule(image),
  };
}
