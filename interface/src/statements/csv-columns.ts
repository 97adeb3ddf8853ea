// Finding a CSV statement's columns by the names in its header line. Two vocabularies: the
// English words the first reader knew, which decide every file that reader could read (so such
// a file keeps its entries and import ids), and the words of the languages our users bank in,
// tried only on headers the English words cannot read.

/** The position of each column a statement is read from; -1 when the file has none. */
export interface CsvColumns {
  date: number;
  amount: number;
  debit: number;
  credit: number;
  description: number;
  memo: number;
  balance: number;
  /** A column saying which way the amount goes ("Af"/"Bij", "D"/"C"); -1 or absent when none. */
  direction?: number;
  /**
   * A "Type" column of words ("debit", "credit") that turns the amounts of a file writing them all
   * unsigned; -1 or absent when none.
   */
  transactionType?: number;
}

const has = (name: string, ...parts: string[]): boolean => parts.some((part) => name.includes(part));

/** True when the columns are enough to read entries: a date and some amount. */
export function readableColumns(columns: CsvColumns): boolean {
  return columns.date >= 0 && (columns.amount >= 0 || columns.debit >= 0 || columns.credit >= 0);
}

/** True when a header name says the file's dates are British (day first). */
export function namesSortCode(name: string): boolean {
  return has(name.toLowerCase(), 'sort code', 'sortcode');
}

/** Header names, lower-cased, of a column saying in words which way each amount goes. */
const TRANSACTION_TYPE_NAMES = ['transaction type', 'type'];

/**
 * The columns with a "Type" column added when it is the only thing that can say which way an
 * amount goes: the file has an amount column and no debit, credit or direction column. The name
 * must be all of the header's name: "Payment Type" or "Type betaling" say how money moved, not
 * which way.
 */
function withTransactionType(names: readonly string[], columns: CsvColumns): CsvColumns {
  const otherwiseSigned = columns.amount < 0 || columns.debit >= 0 || columns.credit >= 0 || (columns.direction ?? -1) >= 0;
  const transactionType = otherwiseSigned ? -1 : names.findIndex((name) => TRANSACTION_TYPE_NAMES.includes(name.trim()));
  return { ...columns, transactionType };
}

/** The columns by the English words; each role takes the first name that passes its test. */
export function findEnglishColumns(headerNames: readonly string[]): CsvColumns {
  const names = headerNames.map((name) => name.toLowerCase());
  const first = (test: (name: string) => boolean): number => names.findIndex(test);
  return withTransactionType(names, {
    date: first((n) => has(n, 'date')),
    // "Withdrawal Amount" and "Deposit Amount" name one side only, like "Debit Amount".
    amount: first((n) => has(n, 'amount', 'amt') && !has(n, 'debit', 'credit', 'withdraw', 'deposit')),
    debit: first((n) => has(n, 'debit', 'withdraw')),
    credit: first((n) => has(n, 'credit', 'deposit')),
    description: first((n) => has(n, 'description', 'payee', 'name', 'merchant', 'detail')),
    memo: first((n) => has(n, 'memo', 'note', 'reference')),
    balance: first((n) => has(n, 'balance') && !n.includes('opening')),
  });
}

/**
 * What each role is called in English, German, French, Spanish, Dutch, Italian and Portuguese,
 * lower-cased and without accents. `parts` match anywhere in a name ("Buchungsdatum" holds
 * "datum"); `words` are too short for that ("af" is inside many words) and must stand alone.
 */
interface RoleWords {
  parts: readonly string[];
  words?: readonly string[];
}

const DATE: RoleWords = { parts: ['date', 'datum', 'fecha', 'data', 'buchungstag', 'created'] };
const AMOUNT: RoleWords = {
  parts: ['amount', 'amt', 'betrag', 'bedrag', 'montant', 'importe', 'importo', 'valor', 'monto', 'quantia'],
};
const DEBIT: RoleWords = {
  parts: ['debit', 'debet', 'withdraw', 'soll', 'cargo', 'addebit', 'uscite', 'ausgang', 'belastung'],
  words: ['af', 'debe'],
};
const CREDIT: RoleWords = {
  parts: ['credit', 'deposit', 'haben', 'abono', 'accredit', 'entrate', 'eingang', 'gutschrift'],
  words: ['bij', 'haber'],
};
const DESCRIPTION: RoleWords = {
  parts: [
    'description', 'payee', 'name', 'merchant', 'detail', 'text', 'omschrijving', 'naam', 'beschreibung', 'buchungstext',
    'verwendungszweck', 'empfanger', 'begunstigter', 'beguenstigter', 'auftraggeber', 'libelle', 'concepto',
    'descripcion', 'descrizione', 'descricao', 'historico', 'beneficiario', 'tegenpartij',
  ],
};
const MEMO: RoleWords = {
  parts: ['memo', 'note', 'reference', 'referenz', 'referencia', 'riferimento', 'mededeling', 'opmerking', 'bemerkung', 'notiz', 'nota'],
};
const BALANCE: RoleWords = { parts: ['balance', 'saldo', 'solde', 'kontostand'] };
/** A balance before the statement, not after each line. */
const OPENING = ['opening', 'anterior', 'initial', 'inicial', 'iniziale', 'vorher'];

/** A header name lower-cased and stripped of accents: "Débit" and "Debit" are one name. */
function folded(name: string): string {
  return name.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}

function says(name: string, role: RoleWords): boolean {
  if (has(name, ...role.parts)) return true;
  return role.words !== undefined && name.split(/[^a-z0-9]+/).some((word) => role.words!.includes(word));
}

/**
 * The columns by the words of every language we read. A name that says both debit and credit
 * ("Af Bij", "CreditDebet") is a column of direction flags, not of amounts; a name that says
 * date ("Fecha valor") is not an amount.
 */
export function findColumns(headerNames: readonly string[]): CsvColumns {
  const names = headerNames.map(folded);
  const first = (test: (name: string) => boolean): number => names.findIndex(test);
  const twoWay = (n: string): boolean => says(n, DEBIT) && says(n, CREDIT);
  return withTransactionType(names, {
    date: first((n) => says(n, DATE)),
    amount: first((n) => says(n, AMOUNT) && !says(n, DEBIT) && !says(n, CREDIT) && !says(n, DATE)),
    debit: first((n) => says(n, DEBIT) && !twoWay(n)),
    credit: first((n) => says(n, CREDIT) && !twoWay(n)),
    description: first((n) => says(n, DESCRIPTION)),
    memo: first((n) => says(n, MEMO)),
    balance: first((n) => says(n, BALANCE) && !has(n, ...OPENING)),
    direction: first(twoWay),
  });
}

const DEBIT_FLAGS = new Set(['d', 'dr', 'db', 'af', 'debit', 'debet', 's', 'soll', 'cargo', 'debe', 'debito']);
const CREDIT_FLAGS = new Set(['c', 'cr', 'bij', 'credit', 'h', 'haben', 'abono', 'haber', 'credito']);

/** -1 for a debit flag, 1 for a credit flag, undefined for anything else. */
export function directionOf(flag: string): -1 | 1 | undefined {
  const value = folded(flag.trim());
  if (DEBIT_FLAGS.has(value)) return -1;
  if (CREDIT_FLAGS.has(value)) return 1;
  return undefined;
}

const DEBIT_TYPES = new Set(['debit', 'dr', 'withdrawal']);
const CREDIT_TYPES = new Set(['credit', 'cr', 'deposit']);

/**
 * -1 for a transaction type that names a debit, 1 for one that names a credit, undefined for
 * anything else ("POS", "Transfer", empty): such a type says how money moved, not which way.
 */
export function transactionTypeDirection(type: string): -1 | 1 | undefined {
  const value = type.trim().toLowerCase();
  if (DEBIT_TYPES.has(value)) return -1;
  if (CREDIT_TYPES.has(value)) return 1;
  return undefined;
}
