// Small conversions shared by the Store's modules between stored rows and in-memory records.

/** A new record id: a random version-4 UUID in lower-case canonical form. */
export function newId(): string {
  return crypto.randomUUID();
}

/** The given id, or a new one when it is missing or empty. */
export function idOrNew(id: string | number | null | undefined): string {
  return id === undefined || id === null || id === '' ? newId() : String(id);
}

/** The current time as ISO 8601 UTC with milliseconds. */
export function nowIso(): string {
  return new Date().toISOString();
}

/** Drops a null `currency` read through NULLIF, so the home currency reads back as absent. */
export function withoutEmptyCurrency<T extends { currency?: string | null }>(
  row: T,
): Omit<T, 'currency'> & { currency?: string } {
  const { currency, ...rest } = row;
  return currency ? { ...rest, currency } : rest;
}
