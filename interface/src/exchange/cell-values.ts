// Cell values as the workbook writer puts them: numbers only when finite, texts cut to what one
// cell holds, absent values as blank cells.
import { CELL_TEXT_LIMIT, type Cell } from './workbook';

/**
 * Cuts a text into pieces that each fit one cell, never between the two halves of a
 * surrogate pair; a text that fits stays one piece.
 */
export function splitCellText(text: string, limit = CELL_TEXT_LIMIT): string[] {
  const pieces: string[] = [];
  let start = 0;
  while (text.length - start > limit) {
    let end = start + limit;
    const last = text.charCodeAt(end - 1);
    if (last >= 0xd800 && last <= 0xdbff) end -= 1;
    pieces.push(text.slice(start, end));
    start = end;
  }
  pieces.push(text.slice(start));
  return pieces;
}

// Absent values leave the cell blank; a non-finite number has no cell form either.
export function num(value: number | null | undefined): Cell {
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

// Readable sheets are a convenience beside App_State, which always carries the whole text, so an
// over-long text (a pasted memo) is cut to one cell here instead of failing the whole export.
export function text(value: string | null | undefined): Cell {
  return value === null || value === undefined ? null : splitCellText(value)[0];
}

