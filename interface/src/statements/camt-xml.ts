// The XML of an ISO 20022 message read into plain objects, and the few ways the reader walks
// them. The parser is fast-xml-parser: it checks the text is well-formed, refuses nesting past a
// hundred levels, and here expands no entity at all (a DOCTYPE's entities are where XML parsers'
// denial-of-service faults have lived); character references are decoded by our own rule.
import { XMLParser, XMLValidator } from 'fast-xml-parser';
import { UserError } from '../model/user-error';
import { decodeCharacterReferences } from './xml-entities';

export const CAMT_DAMAGED = 'This ISO 20022 (CAMT) statement is damaged: its XML cannot be read';

/** An element read: its text, or its child elements by name (repeated ones as lists). */
export type XmlNode = string | { [name: string]: XmlNode | XmlNode[] | undefined };

/** Elements that may repeat where the reader walks them: always read as lists. */
const REPEATED = new Set(['Stmt', 'Rpt', 'Ntfctn', 'Ntry', 'NtryDtls', 'TxDtls', 'Bal', 'Ustrd', 'Strd']);

const parser = new XMLParser({
  ignoreAttributes: true,
  ignoreDeclaration: true,
  ignorePiTags: true,
  parseTagValue: false,
  processEntities: false,
  removeNSPrefix: true,
  isArray: (name) => REPEATED.has(name),
});

/** The message's elements; fails with a user-readable message naming the line where the XML breaks. */
export function readXml(text: string): XmlNode {
  const valid = XMLValidator.validate(text);
  if (valid !== true) throw new UserError(`${CAMT_DAMAGED} (line ${valid.err.line}).`);
  try {
    return parser.parse(text) as XmlNode;
  } catch {
    // Nesting deeper than any statement (the parser's limit): the text is no statement.
    throw new UserError(`${CAMT_DAMAGED}.`);
  }
}

/** The child element at a path of names, or undefined; a list on the way is entered at its first element. */
export function childAt(node: XmlNode | undefined, ...path: string[]): XmlNode | undefined {
  let at: XmlNode | undefined = node;
  for (const name of path) {
    if (at === undefined || typeof at === 'string') return undefined;
    const child: XmlNode | XmlNode[] | undefined = at[name];
    at = Array.isArray(child) ? child[0] : child;
  }
  return at;
}

/** Every element of a name under a node, as a list (none: empty). */
export function childrenNamed(node: XmlNode | undefined, name: string): XmlNode[] {
  if (node === undefined || typeof node === 'string') return [];
  const children = node[name];
  if (children === undefined) return [];
  return Array.isArray(children) ? children : [children];
}

/** The text at a path, character references decoded and white space collapsed; empty when absent. */
export function textAt(node: XmlNode | undefined, ...path: string[]): string {
  const found = childAt(node, ...path);
  return typeof found === 'string' ? decodeCharacterReferences(found).replace(/\s+/g, ' ').trim() : '';
}

/** The first non-empty text among several paths. */
export function firstText(node: XmlNode | undefined, paths: readonly (readonly string[])[]): string {
  for (const path of paths) {
    const text = textAt(node, ...path);
    if (text !== '') return text;
  }
  return '';
}

/** The children of a node whose names begin with a prefix (the message's root, named by its version). */
export function childrenStartingWith(node: XmlNode | undefined, prefix: string): XmlNode[] {
  if (node === undefined || typeof node === 'string') return [];
  return Object.entries(node)
    .filter(([name]) => name.startsWith(prefix))
    .flatMap(([, child]) => (child === undefined ? [] : Array.isArray(child) ? child : [child]));
}
