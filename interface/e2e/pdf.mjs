// Reading a printed PDF the way a person checks a printout: how many pages, what text, and
// whether a colour made it onto the paper. Uses poppler-utils (pdfinfo, pdftotext, pdftoppm).
import { execFileSync } from 'node:child_process';

/** The number of pages of the PDF file. */
export function pdfPages(file) {
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  return Number(info.match(/^Pages:\s+(\d+)/m)[1]);
}

/** The page size in points, as pdfinfo reports it ("612 x 792 pts (letter)"). */
export function pdfPageSize(file) {
  return execFileSync('pdfinfo', [file], { encoding: 'utf8' }).match(/^Page size:\s+(.*)$/m)[1];
}

/** The box every word of the first page lies within, in points from the top left, with the page's size. */
export function pdfTextBounds(file) {
  const html = execFileSync('pdftotext', ['-bbox', '-f', '1', '-l', '1', file, '-'], { encoding: 'utf8' });
  const [, width, height] = html.match(/<page width="([\d.]+)" height="([\d.]+)">/).map(Number);
  const bounds = { left: Infinity, top: Infinity, right: 0, bottom: 0, width, height };
  for (const [, xMin, yMin, xMax, yMax] of html.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">/g)) {
    bounds.left = Math.min(bounds.left, Number(xMin));
    bounds.top = Math.min(bounds.top, Number(yMin));
    bounds.right = Math.max(bounds.right, Number(xMax));
    bounds.bottom = Math.max(bounds.bottom, Number(yMax));
  }
  return bounds;
}

// WebKit sets "fi", "fl" and "ff" as ligature glyphs, which pdftotext hands back as single
// characters (U+FB01…); compatibility normalisation reads them as the letters they stand for.
function readText([command, ...args]) {
  return execFileSync(command, args, { encoding: 'utf8' }).normalize('NFKC');
}

/** The PDF's text in reading order (a paragraph reads whole), white space made single spaces. */
export function pdfText(file) {
  return readText(['pdftotext', file, '-']).replace(/\s+/g, ' ').trim();
}

/** The PDF's lines as laid out on the page (a table row reads as one line), each with its runs of white space made one space. */
export function pdfLines(file) {
  return readText(['pdftotext', '-layout', file, '-'])
    .split('\n')
    .map((line) => line.replace(/\s+/g, ' ').trim())
    .filter(Boolean);
}

/** How many pixels of the first page, drawn at 40 dpi, lie within 3 of the colour [r, g, b]. */
export function pdfPixelsOf(file, [r, g, b]) {
  // Binary PPM: "P6\n<width> <height>\n255\n" then three bytes a pixel.
  const ppm = execFileSync('pdftoppm', ['-r', '40', '-f', '1', '-l', '1', file], { maxBuffer: 64 << 20 });
  let offset = 0;
  for (let fields = 0; fields < 4; ) {
    while (ppm[offset] === 0x20 || ppm[offset] === 0x0a) offset++;
    while (ppm[offset] !== 0x20 && ppm[offset] !== 0x0a) offset++;
    fields++;
  }
  offset++;
  let count = 0;
  for (let i = offset; i + 2 < ppm.length; i += 3) {
    if (Math.abs(ppm[i] - r) <= 3 && Math.abs(ppm[i + 1] - g) <= 3 && Math.abs(ppm[i + 2] - b) <= 3) count++;
  }
  return count;
}
