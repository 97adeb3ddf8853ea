/**
 * Merges the fields a patch actually carries; a member set to undefined is absent, as it is
 * for the Store, which writes only the fields present.
 */
export function mergePatch<T extends object>(record: T, patch: Partial<Record<keyof T, unknown>>): T {
  const merged = { ...record } as Record<string, unknown>;
  for (const [key, value] of Object.entries(patch)) if (value !== undefined) merged[key] = value;
  return merged as T;
}
