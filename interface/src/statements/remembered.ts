// Remembering what a reading made of a text. A statement writes the same date on line after
// line; reading each anew cost a handful of short-lived strings per line, which in a file of a
// million lines kept the garbage collector busy for a good part of the time.

/** More different texts than a statement's dates ever number; past it the memory starts afresh. */
const KEPT_TEXTS = 10_000;

/**
 * `read`, answering a text it has seen with what it answered then (the very same value, so a
 * million entries of one day share one date string). A file of all-different texts costs no more
 * memory than `KEPT_TEXTS` answers.
 */
export function remembering<T>(read: (text: string) => T): (text: string) => T {
  const answers = new Map<string, T>();
  return (text) => {
    const known = answers.get(text);
    if (known !== undefined || answers.has(text)) return known as T;
    const answer = read(text);
    if (answers.size >= KEPT_TEXTS) answers.clear();
    answers.set(text, answer);
    return answer;
  };
}
