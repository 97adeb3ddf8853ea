// What the printed plan summary of the sample household must hold, and must not: checked the
// same way on Chromium's PDF and on the PDF the desktop shell prints.
import assert from 'node:assert/strict';
import { pdfLines, pdfPages, pdfPixelsOf, pdfText, pdfTextBounds } from './pdf.mjs';

/** The ages the sample household's milestones table lists (no year falls short). */
export const SAMPLE_MILESTONE_AGES = [47, 50, 55, 60, 62, 65, 67, 70, 75, 80, 85, 90, 95];

/** The pale red of a short year, which must reach the paper. */
export const SHORT_ROW_RGB = [0xfd, 0xee, 0xea];

const MILESTONE_LINE = /^(\d{4}) (\d+) (Working|Go-go|Slow-go|No-go) /;

/** The ages of the milestone lines of a printed summary. */
export function printedMilestoneAges(lines) {
  return lines.map((line) => MILESTONE_LINE.exec(line)).filter(Boolean).map((match) => Number(match[2]));
}

/**
 * Checks a printed summary of the sample household: one page, the figures the page shows
 * (`netWorth` as the Overview reads it, `prepared` the date line, `year` the base year),
 * and nothing of the window around the summary.
 */
export function checkSampleSummaryPdf(file, { netWorth, prepared, year }) {
  assert.equal(pdfPages(file), 1, 'the summary fits on one page');
  const text = pdfText(file);
  for (const expected of [
    'Financial plan summary',
    `Marla & Teo · prepared ${prepared}`,
    '$72,000/yr',
    `${year + 15} · age 62`,
    'lasts past age 95',
    "annual spending not covered by guaranteed income (today's USD)",
    'Exchange rates used (set manually): 1 GBP = 1.27 USD',
    "Assumptions: 7% average return, ±12% volatility, 3% inflation, 15% effective tax on pre-tax withdrawals; spending $72,000/yr in today's USD (100% go-go, 85% from 75, 75% from 85); required minimum distributions from age 75. Nominal (future) dollars in the table above.",
    'Consult a licensed professional before acting.',
    "Accounts (today's values)",
    'Projection milestones (future dollars)',
    'Total assets by age (future dollars)',
    "Marla, 47, retiring at 62, Social Security $2,100/mo from 67 · Teo (partner), 45, Social Security $1,650/mo from 67 (today's USD)",
    "Goals and one-time events (today's USD)",
    'Emergency fund: $19,400 of $25,000 by 2026',
    'New roof: $8,100 of $30,000 by 2027',
    'No one-time events.',
  ]) {
    assert.ok(text.includes(expected), `the printed summary lacks ${JSON.stringify(expected)}:\n${text}`);
  }
  // Table rows are checked on the page's layout, where a row reads as one line.
  const lines = pdfLines(file);
  for (const row of [
    `Total (USD) ${netWorth}`,
    'Barclays Savings savings £2,006.80 $2,549',
    'Social Security $2,100/mo from age 67',
    'Partner Social Security $1,650/mo from their age 67',
    'Pension (no COLA) $850/mo from age 65',
    `${year + 15} 62 Go-go $112,174 — $112,174 $1,678,484`,
  ]) {
    // The income rows stand beside the chart, whose labels may follow them on the line.
    assert.ok(lines.some((line) => line === row || line.startsWith(`${row} `)), `the printed summary lacks the row ${JSON.stringify(row)}:\n${lines.join('\n')}`);
  }
  assert.deepEqual(printedMilestoneAges(lines), SAMPLE_MILESTONE_AGES);
  // The chart's axes: money up the side, ages along the bottom.
  for (const label of ['$0', '$2M', '$4M', '$6M', 'age 47', 'age 95']) {
    assert.ok(text.includes(label), `the chart lacks the axis label ${JSON.stringify(label)}`);
  }
  // Nothing within the 12 mm (34 pt) margins; a word's box is its font's full height, which
  // stands up to a point above the first line's box.
  const bounds = pdfTextBounds(file);
  const margin = (12 / 25.4) * 72;
  for (const [side, room] of [['left', bounds.left], ['top', bounds.top], ['right', bounds.width - bounds.right], ['bottom', bounds.height - bounds.bottom]]) {
    assert.ok(room >= margin - 1.5, `text reaches ${room.toFixed(1)} pt from the ${side} edge`);
  }
  // Nothing of the window: no toolbar, no tab bar, no page under the layer.
  for (const absent of ['Print / Save as PDF', 'Close preview', 'Printing happens', 'Overview', 'Print plan summary', 'Year by year', 'Spending plan']) {
    assert.ok(!text.includes(absent), `the printed summary shows ${JSON.stringify(absent)}`);
  }
}

/** Checks that the short years of a printed summary keep their pale red background. */
export function checkShortRowsPrinted(file) {
  assert.ok(pdfPixelsOf(file, SHORT_ROW_RGB) > 0, 'the short rows print without their pale red background');
}
