// The XML of an ISO 20022 message read into plain objects, and the few ways the reader walks
// them. The text is read by saxes, a strict XML parser (the one jsdom reads XML with): it refuses
// text that is not well-formed and expands no entity a document declares (a reference to one is an
// error), which is where XML parsers' denial-of-service faults have lived. Elements are gathered
// into objects here, with an explicit stack and a depth limit rather than recursion.
import { SaxesParser } from 'saxes';
import { UserError } from '../model/user-error';

export const CAMT_DAMAGED = 'This ISO 20022 (CAMT) statement is damaged: its XML cannot be read';

/** An element read: its text, or its child elements by name (repeated ones as lists). */
export type XmlNode = string | { [name: string]: XmlNode | XmlNode[] | undefined };

/** Far deeper than any statement nests (about ten levels); deeper text is no statement. */
const MAX_DEPTH = 100;

/** An element being read: its name without prefix, its children so far and its text. */
interface OpenElement {
  name: string;
  children: { [name: string]: XmlNode | XmlNode[] | undefined };
  hasChildren: boolean;
  text: string;
}

const open = (name: string): OpenElement => ({
  name: name.slice(name.indexOf(':') + 1),
  // No prototype: an element named "__proto__" or "constructor" is only a name here.
  children: Object.create(null) as OpenElement['children'],
  hasChildren: false,
  text: '',
});

/** Adds a read element to its parent; a name met again becomes a list. */
function adopt(parent: OpenElement, name: string, node: XmlNode): void {
  const present = parent.children[name];
  if (Array.isArray(present)) present.push(node);
  else parent.children[name] = present === undefined ? node : [present, node];
  parent.hasChildren = true;
}

/** The message's elements; fails with a user-readable message naming the line where the XML breaks. */
export function readXml(text: string): XmlNode {
  const parser = new SaxesParser();
  const stack: OpenElement[] = [open('')];
  const top = (): OpenElement => stack[stack.length - 1];
  parser.on('opentag', (tag) => {
    if (stack.length > MAX_DEPTH) throw new UserError(`${CAMT_DAMAGED} (line ${parser.line}).`);
    stack.push(open(tag.name));
  });
  parser.on('text', (chunk) => {
    top().text += chunk;
  });
  parser.on('cdata', (chunk) => {
    top().text += chunk;
  });
  parser.on('closetag', () => {
    const element = stack.pop()!;
    // An element with children is read by them; the white space between them is layout.
    adopt(top(), element.name, element.hasChildren ? element.children : element.text);
  });
  try {
    parser.write(text).close();
  } catch (failure) {
    if (failure instanceof UserError) throw failure;
    throw new UserError(`${CAMT_DAMAGED} (line ${parser.line}).`);
  }
  return stack[0].children;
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

/** The text at a path, white space collapsed; empty when absent. */
export function textAt(node: XmlNode | undefined, ...path: string[]): string {
  const found = childAt(node, ...path);
  return typeof found === 'string' ? found.replace(/\s+/g, ' ').trim() : '';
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
