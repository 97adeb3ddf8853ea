// The wording of the recurring entries a launch left to post: each launch posts at most
// RECURRING_POST_LIMIT entries per rule, so a rule dated long ago catches up over many launches
// unless the user posts the rest at once.
import { RECURRING_POST_LIMIT } from '../../store/recurring';
import { entriesWord } from './banking-text';

const count = (n: number): string => n.toLocaleString('en-US');

/** "6,505 due entries are still to post …", or null when nothing is due. */
export function backlogText(due: number): string | null {
  if (due <= 0) return null;
  const still = due === 1 ? '1 due entry is' : `${count(due)} due entries are`;
  return `${still} still to post: each launch posts at most ${RECURRING_POST_LIMIT} per rule.`;
}

/** The status after posting the rest. */
export function backlogPostedText(posted: number): string {
  return `Posted ${count(posted)} ${entriesWord(posted)}; the rules are up to date.`;
}

/** The status while the rest is posted: how many are written so far, once a run is. */
export function backlogPostingText(due: number, posted = 0): string {
  if (posted <= 0) return `Posting ${count(due)} ${entriesWord(due)}…`;
  return `Posting ${count(due)} ${entriesWord(due)}: ${count(posted)} written (${Math.floor((posted / due) * 100)}%)`;
}

export const BACKLOG_BUTTON = 'Post the rest now';
export const BACKLOG_FAILED = 'The entries were not posted: ';
export const BACKLOG_UNREAD = 'Could not count the entries still due: ';
