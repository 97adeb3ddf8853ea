// Which way round a statement's numeric dates are read when the file itself does not settle it.
import { DEFAULT_CURRENCY } from '../constants';

/** Statements from outside the US usually write the day first; a household's currency tells where it banks. */
export function prefersDayFirst(currency: string | undefined): boolean {
  return (currency || DEFAULT_CURRENCY) !== 'USD';
}
