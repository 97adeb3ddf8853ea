// The Settings page's computed wording and choices, kept apart from the cards that show them.
import { currencyOptions } from '../../engine/currency';
import type { BackupCounts, HouseholdCounts } from '../../model/backup-counts';
import { rmdStartAge } from '../../engine/rmd';
import { COLUMN_ROLE_NAMES, type ColumnMapping, type ColumnRole } from '../../statements/column-mapping';
import { quotedFigure } from '../../model/figure-limits';

/** The age required minimum distributions start for someone of this age in the base year. */
export function rmdAgeFor(baseYear: number, age: number): number {
  return rmdStartAge(baseYear - age);
}

/** The home-currency drop-down: a home code outside the usual list comes first, as itself. */
export function homeCurrencyChoices(home: string): [code: string, text: string][] {
  return currencyOptions(home).map((option) => [option.code, option.label]);
}

/** The warning under the exchange rates, naming the codes that still lack a positive rate. */
export function missingRatesText(codes: readonly string[]): string {
  const verb = codes.length === 1 ? 'has' : 'have';
  return (
    `${codes.join(', ')} ${verb} no rate yet — until you set one, those amounts count 1:1 into totals, ` +
    'which is almost certainly wrong.'
  );
}

/** The host part of an address, as the About note names the product page. */
export function hostOf(url: string): string {
  return new URL(url).host;
}

/** The status after a backup import, naming every plan value that was moved into range. */
export function importedText(adjusted: readonly { label: string; from: number; to: number | null }[]): string {
  if (adjusted.length === 0) return 'Imported successfully.';
  const moves = adjusted.map((a) => `${a.label} ${quotedFigure(a.from)} → ${a.to === null ? 'no rate' : quotedFigure(a.to)}`);
  return `Imported successfully. Some plan values were outside what the app accepts and were moved into range: ${moves.join(', ')}.`;
}

/** "1 entry", "1,204 entries". */
function counted(count: number, one: string, many = `${one}s`): string {
  return `${count.toLocaleString('en-US')} ${count === 1 ? one : many}`;
}

/** What a backup holds, as the export's status line says it: "1,204 entries, 3 rules, 12 imports". */
export function holdingsText(counts: BackupCounts): string {
  const parts = [counted(counts.entries, 'entry', 'entries')];
  if (counts.rules !== null) parts.push(counted(counts.rules, 'rule'));
  if (counts.imports !== null) parts.push(counted(counts.imports, 'import'));
  return parts.join(', ');
}

/**
 * The status after an export. A browser saves downloads in its Downloads folder; inside the
 * shell a save dialog (opening in Downloads) lets the user pick the folder, which the page
 * never learns, so the line says where to look instead of claiming a place.
 */
export function exportedText(fileName: string, native: boolean, counts: BackupCounts): string {
  const holds = holdingsText(counts);
  if (native) return `Saving ${fileName} — ${holds}; pick the folder in the save dialog (it opens in Downloads).`;
  return `Saved ${fileName} in Downloads — ${holds}.`;
}

function registersText(counts: BackupCounts): string {
  return `${counted(counts.entries, 'entry', 'entries')} in ${counted(counts.accounts, 'account')}`;
}

function householdText(counts: HouseholdCounts): string {
  return `${registersText(counts)}, ${counted(counts.rules, 'rule')} and ${counted(counts.imports, 'import')}`;
}

/**
 * The question before a backup replaces everything: what is here and what comes instead. A
 * backup written before rules and import history were carried says what is lost with it.
 */
export function replaceQuestion(here: HouseholdCounts, backup: BackupCounts): string {
  if (backup.rules !== null && backup.imports !== null) {
    return `Replace everything in Tallowmere (${householdText(here)}) with this backup (${householdText({ ...backup, rules: backup.rules, imports: backup.imports })})?`;
  }
  const question = `Replace everything in Tallowmere (${householdText(here)}) with this backup (${registersText(backup)})?`;
  const lost = [
    ...(here.rules > 0 ? [counted(here.rules, 'recurring rule')] : []),
    ...(here.imports > 0 ? [counted(here.imports, 'statement import')] : []),
  ];
  if (lost.length === 0) return question;
  return `${question} It was written before backups carried recurring rules and import history, so the ${lost.join(' and ')} here will not be kept.`;
}

const ROLE_WORDS: Record<ColumnRole, string> = { ...COLUMN_ROLE_NAMES, ignore: '—' };
const DELIMITER_WORDS: Record<ColumnMapping['delimiter'], string> = { ',': 'commas', ';': 'semicolons', '\t': 'tabs', '|': 'pipes' };

/** What a remembered layout reads: "Date · Description · Amount · — (semicolons, day first, decimal comma)". */
export function layoutColumnsText(config: ColumnMapping): string {
  const columns = config.roles.map((role) => ROLE_WORDS[role]).join(' · ');
  const dates = config.dateOrder === 'dmy' ? 'day first' : 'month first';
  const mark = config.decimalMark === ',' ? 'decimal comma' : 'decimal point';
  return `${columns} (${DELIMITER_WORDS[config.delimiter]}, ${dates}, ${mark})`;
}

/** The question before a remembered layout is forgotten. */
export function forgetLayoutQuestion(name: string): string {
  return `Forget the layout "${name}"? The next file laid out like it will ask for its columns again.`;
}

/** After a remembered layout is forgotten. */
export function layoutForgotten(name: string): string {
  return `Forgot the layout "${name}".`;
}
