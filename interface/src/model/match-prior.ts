// The register entry a matched statement row updated, as it stood before: the commit keeps it
// on the row as JSON text, and a rollback writes it back, so the entry reads as it did.

/** A matched entry as it stood before the commit updated it. */
export interface MatchPrior {
  cleared: boolean;
  memo: string;
  modifiedAt: string | null;
}

/** The image the stored text holds, or null when it is not one (not JSON, or fields of the wrong kind). */
export function parseMatchPrior(text: string): MatchPrior | null {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return null;
  const { cleared, memo, modifiedAt } = value as Record<string, unknown>;
  if (typeof cleared !== 'boolean' || typeof memo !== 'string') return null;
  if (modifiedAt !== null && typeof modifiedAt !== 'string') return null;
  return { cleared, memo, modifiedAt };
}
