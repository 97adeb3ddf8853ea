// What a CAMT entry says about the payment behind it: the other party's name and the text the
// payer wrote (remittance information), from the entry's transaction details.
import type { EntryType } from '../model/records';
import { childrenNamed, firstText, textAt, type XmlNode } from './camt-xml';
import { NO_DESCRIPTION } from './row-ids';

/** The name of a related party: the party itself (up to version 7) or under "Pty" (from 8). */
const partyName = (details: XmlNode, role: string): string =>
  firstText(details, [
    ['RltdPties', role, 'Nm'],
    ['RltdPties', role, 'Pty', 'Nm'],
  ]);

/** The other party of a payment: who paid a credit, who was paid for a debit (the other way for a reversal). */
function otherParty(details: XmlNode, type: EntryType, reversal: boolean): string {
  const payer = (type === 'credit') !== reversal;
  const [party, ultimate] = payer ? ['Dbtr', 'UltmtDbtr'] : ['Cdtr', 'UltmtCdtr'];
  return partyName(details, party) || partyName(details, ultimate);
}

/** The unstructured remittance lines, else the structured references, else the additional information. */
function remittance(details: XmlNode): string {
  const information = childrenNamed(details, 'RmtInf');
  const free = information.flatMap((rmt) => childrenNamed(rmt, 'Ustrd')).map((line) => textAt(line));
  const references = information
    .flatMap((rmt) => childrenNamed(rmt, 'Strd'))
    .map((strd) => firstText(strd, [['CdtrRefInf', 'Ref'], ['AddtlRmtInf']]));
  const text = [...free, ...references].filter((part) => part !== '').join(' ');
  return text || textAt(details, 'AddtlTxInf');
}

/** An entry's description and memo. */
export interface EntryWords {
  descr: string;
  memo: string;
}

/**
 * The description and memo of an entry: the other party's name with the payer's text as memo, or
 * the payer's text alone, or the bank's additional information. An entry booking a batch of
 * payments is described by the bank's words for it, else its first payment's party and how many
 * others there are.
 */
export function entryWords(entry: XmlNode, type: EntryType, reversal: boolean): EntryWords {
  const transactions = childrenNamed(entry, 'NtryDtls').flatMap((details) => childrenNamed(details, 'TxDtls'));
  const bankWords = textAt(entry, 'AddtlNtryInf');
  const marks = reversal ? ['Reversal'] : [];
  if (transactions.length > 1) {
    const first = otherParty(transactions[0], type, reversal);
    const batch = first === '' ? `${transactions.length} payments` : `${first} and ${transactions.length - 1} more`;
    return { descr: bankWords || batch, memo: [...marks, bankWords ? batch : ''].filter((part) => part !== '').join(' · ') };
  }
  const single = transactions[0];
  const party = single === undefined ? '' : otherParty(single, type, reversal);
  const text = single === undefined ? '' : remittance(single);
  const descr = party || text || bankWords || NO_DESCRIPTION;
  const memo = [...marks, text === descr ? '' : text].filter((part) => part !== '');
  return { descr, memo: memo.join(' · ') };
}
