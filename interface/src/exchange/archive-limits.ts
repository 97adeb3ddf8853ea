// A workbook is a ZIP archive, and a few hundred kilobytes of ZIP can inflate to gigabytes. The
// sizes every member declares are read from the archive's central directory before anything is
// inflated; the inflater allocates each member's output from that declared size, so a member
// that lies about its size cannot grow past it.
import { UserError } from '../model/user-error';

/** The largest workbook file read; a household's workbook is a few hundred kilobytes. */
export const WORKBOOK_FILE_LIMIT = 20 * 1024 * 1024;
/** The most a workbook's members may hold once inflated, all together. */
export const WORKBOOK_INFLATED_LIMIT = 50 * 1024 * 1024;

const END_OF_DIRECTORY = 0x06054b50;
const DIRECTORY_ENTRY = 0x02014b50;
const ZIP64_END_LOCATOR = 0x07064b50;
const END_RECORD_SIZE = 22;
const MAX_COMMENT = 0xffff;
const ENTRY_HEADER_SIZE = 46;

const NOT_A_WORKBOOK = 'this is not a workbook file (its contents could not be found)';

function megabytes(bytes: number): string {
  return `${Math.round(bytes / (1024 * 1024))} MB`;
}

/** Refuses, before any inflating, a workbook too large to be a household's or built to explode. */
export function checkWorkbookArchive(bytes: ArrayBuffer): void {
  if (bytes.byteLength > WORKBOOK_FILE_LIMIT) {
    throw new UserError(
      `this workbook is ${megabytes(bytes.byteLength)}, more than the ${megabytes(WORKBOOK_FILE_LIMIT)} ` +
        'a Tallowmere workbook can be — choose the file you exported from Tallowmere',
    );
  }
  const inflated = declaredInflatedSize(new DataView(bytes));
  if (inflated > WORKBOOK_INFLATED_LIMIT) {
    throw new UserError(
      `this workbook would unpack to ${megabytes(inflated)}, more than the ${megabytes(WORKBOOK_INFLATED_LIMIT)} ` +
        'a Tallowmere workbook can hold — it was not read',
    );
  }
}

/** The sum of the uncompressed sizes the central directory declares. */
function declaredInflatedSize(view: DataView): number {
  const end = findEndOfDirectory(view);
  // ZIP64 archives carry their real counts elsewhere; a household's workbook never needs one,
  // and 0xFFFF/0xFFFFFFFF here are the markers that send a reader to that other record.
  const entries = view.getUint16(end + 10, true);
  const directoryOffset = view.getUint32(end + 16, true);
  const isZip64 =
    entries === 0xffff ||
    directoryOffset === 0xffffffff ||
    (end >= 20 && view.getUint32(end - 20, true) === ZIP64_END_LOCATOR);
  if (isZip64) throw new UserError('this workbook uses a ZIP64 archive, which a Tallowmere workbook never is');

  let total = 0;
  let at = directoryOffset;
  for (let i = 0; i < entries; i++) {
    if (at + ENTRY_HEADER_SIZE > view.byteLength || view.getUint32(at, true) !== DIRECTORY_ENTRY) {
      throw new UserError(NOT_A_WORKBOOK);
    }
    const uncompressed = view.getUint32(at + 24, true);
    if (uncompressed === 0xffffffff) {
      throw new UserError('this workbook uses a ZIP64 archive, which a Tallowmere workbook never is');
    }
    total += uncompressed;
    at += ENTRY_HEADER_SIZE + view.getUint16(at + 28, true) + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
  }
  return total;
}

// The end record sits in the last 22 bytes plus at most a 65,535-byte comment; it is searched
// backwards so a signature inside the comment cannot be taken for it.
function findEndOfDirectory(view: DataView): number {
  const last = view.byteLength - END_RECORD_SIZE;
  const first = Math.max(0, last - MAX_COMMENT);
  for (let at = last; at >= first; at--) {
    if (view.getUint32(at, true) === END_OF_DIRECTORY) return at;
  }
  throw new UserError(NOT_A_WORKBOOK);
}
