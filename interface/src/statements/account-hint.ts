// The account a statement is of, shown masked beside the account it is imported into.

/** "••" and the last four characters; short numbers are shown as they are; none for an empty one. */
export function maskAccountId(accountId: string): string | undefined {
  if (accountId === '') return undefined;
  return accountId.length >= 4 ? `••${accountId.slice(-4)}` : accountId;
}
