// A statement file as the import reads it: chosen in the file chooser or dropped on the card.
import { decodeStatementBytes } from '../../store/statements/decode';

/** What the import needs of a file (a browser File has both). */
export interface StatementFile {
  name: string;
  arrayBuffer(): Promise<ArrayBuffer>;
}

/**
 * The file's text: UTF-8, else UTF-16 by its byte-order mark, else the encoding an OFX header
 * declares, else Windows-1252, so a statement saved in an older code page keeps its accented
 * letters. This text is what is staged, kept as evidence and hashed.
 */
export async function readStatementText(file: StatementFile): Promise<string> {
  return decodeStatementBytes(new Uint8Array(await file.arrayBuffer()));
}
