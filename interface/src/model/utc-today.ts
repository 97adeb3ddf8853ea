/** Today's UTC calendar date as YYYY-MM-DD: the date all data work is keyed on. */
export function utcToday(now: Date = new Date()): string {
  return now.toISOString().slice(0, 10);
}
