import { describe, expect, it } from 'vitest';
import { type CsvColumns, directionOf, findColumns, findEnglishColumns, transactionTypeDirection } from './csv-columns';

/** The roles found, by the header name that took each (absent roles left out). */
function rolesOf(names: string[]): Partial<Record<keyof CsvColumns, string>> {
  const columns = findColumns(names);
  return Object.fromEntries(
    Object.entries(columns)
      .filter(([, column]) => column !== undefined && column >= 0)
      .map(([role, column]) => [role, names[column as number]]),
  );
}

describe('findColumns', () => {
  it.each<[string, string[], Partial<Record<keyof CsvColumns, string>>]>([
    ['English', ['Posting Date', 'Payee', 'Amount', 'Running Balance'], { date: 'Posting Date', description: 'Payee', amount: 'Amount', balance: 'Running Balance' }],
    ['German', ['Buchungstag', 'Verwendungszweck', 'Betrag', 'Kontostand'], { date: 'Buchungstag', description: 'Verwendungszweck', amount: 'Betrag', balance: 'Kontostand' }],
    ['German debit and credit', ['Datum', 'Text', 'Soll', 'Haben'], { date: 'Datum', description: 'Text', debit: 'Soll', credit: 'Haben' }],
    ['French', ['Date de l\u2019op\u00e9ration', 'Libell\u00e9', 'Montant', 'Solde'], { date: 'Date de l\u2019op\u00e9ration', description: 'Libell\u00e9', amount: 'Montant', balance: 'Solde' }],
    ['French debit and credit', ['Date', 'Libell\u00e9', 'D\u00e9bit', 'Cr\u00e9dit'], { date: 'Date', description: 'Libell\u00e9', debit: 'D\u00e9bit', credit: 'Cr\u00e9dit' }],
    ['Spanish', ['Fecha', 'Concepto', 'Importe', 'Saldo'], { date: 'Fecha', description: 'Concepto', amount: 'Importe', balance: 'Saldo' }],
    ['Spanish debit and credit', ['Fecha operaci\u00f3n', 'Descripci\u00f3n', 'Cargo', 'Abono'], { date: 'Fecha operaci\u00f3n', description: 'Descripci\u00f3n', debit: 'Cargo', credit: 'Abono' }],
    ['Dutch', ['Transactiedatum', 'Omschrijving', 'Bedrag', 'Saldo na trn'], { date: 'Transactiedatum', description: 'Omschrijving', amount: 'Bedrag', balance: 'Saldo na trn' }],
    ['Dutch debit and credit', ['Datum', 'Naam', 'Af', 'Bij'], { date: 'Datum', description: 'Naam', debit: 'Af', credit: 'Bij' }],
    ['Italian', ['Data operazione', 'Descrizione', 'Importo', 'Saldo'], { date: 'Data operazione', description: 'Descrizione', amount: 'Importo', balance: 'Saldo' }],
    ['Italian debit and credit', ['Data', 'Descrizione', 'Addebiti', 'Accrediti'], { date: 'Data', description: 'Descrizione', debit: 'Addebiti', credit: 'Accrediti' }],
    ['Portuguese', ['Data', 'Hist\u00f3rico', 'Valor', 'Saldo'], { date: 'Data', description: 'Hist\u00f3rico', amount: 'Valor', balance: 'Saldo' }],
    ['Portuguese debit and credit', ['Data', 'Descri\u00e7\u00e3o', 'D\u00e9bito', 'Cr\u00e9dito'], { date: 'Data', description: 'Descri\u00e7\u00e3o', debit: 'D\u00e9bito', credit: 'Cr\u00e9dito' }],
    ['a direction column', ['Datum', 'Naam / Omschrijving', 'Af Bij', 'Bedrag (EUR)', 'Mededelingen'], { date: 'Datum', description: 'Naam / Omschrijving', direction: 'Af Bij', amount: 'Bedrag (EUR)', memo: 'Mededelingen' }],
    ['a one-word direction column', ['Transactiedatum', 'CreditDebet', 'Bedrag'], { date: 'Transactiedatum', direction: 'CreditDebet', amount: 'Bedrag' }],
    ['a value date is no amount', ['Fecha', 'Fecha valor', 'Importe'], { date: 'Fecha', amount: 'Importe' }],
    ['an opening balance is not the running balance', ['Data', 'Saldo anterior', 'Valor'], { date: 'Data', amount: 'Valor' }],
    ['"af" and "bij" only as words', ['Datum', 'Kaffee', 'Bijzonder'], { date: 'Datum' }],
    ['a transaction type column', ['Date', 'Amount', ' Transaction Type '], { date: 'Date', amount: 'Amount', transactionType: ' Transaction Type ' }],
    ['no type column beside a direction column', ['Datum', 'Type', 'Af Bij', 'Bedrag'], { date: 'Datum', direction: 'Af Bij', amount: 'Bedrag' }],
    ['no type column without an amount column', ['Date', 'Type', 'Debit'], { date: 'Date', debit: 'Debit' }],
  ])('finds the %s names', (_, names, roles) => {
    expect(rolesOf(names)).toEqual(roles);
  });

  it('leaves the English reading of a header as the first reader had it', () => {
    expect(findEnglishColumns(['Date', 'Naam', 'Betrag', 'Amount'])).toEqual({
      date: 0, amount: 3, debit: -1, credit: -1, description: -1, memo: -1, balance: -1, transactionType: -1,
    });
    expect(findEnglishColumns(['Date', 'Type', 'Amount', 'Withdrawal']).transactionType).toBe(-1);
    expect(findEnglishColumns(['Date', 'Type', 'Amount']).transactionType).toBe(1);
  });
});

describe('directionOf', () => {
  it.each<[string, -1 | 1 | undefined]>([
    ['Af', -1], ['D', -1], [' dr ', -1], ['Soll', -1], ['D\u00e9bito', -1],
    ['Bij', 1], ['c', 1], ['CR', 1], ['Haben', 1], ['Abono', 1],
    ['', undefined], ['EUR', undefined], ['x', undefined],
  ])('reads %j as %s', (flag, direction) => {
    expect(directionOf(flag)).toBe(direction);
  });
});

describe('transactionTypeDirection', () => {
  it.each<[string, -1 | 1 | undefined]>([
    ['debit', -1], [' DR ', -1], ['Withdrawal', -1],
    ['Credit', 1], ['cr', 1], ['DEPOSIT', 1],
    ['', undefined], ['POS', undefined], ['D', undefined], ['Debit Transfer', undefined],
  ])('reads %j as %s', (type, direction) => {
    expect(transactionTypeDirection(type)).toBe(direction);
  });
});
