// The user's actions on the rows and issues of the batch under review, one small step each, over
// the injected `app`: turn the page, decide a row (exclude, include, accept or refuse its match),
// acknowledge every issue of a kind. Each returns what the review shows afterwards.
import type { ImportIssue, RowDecision, StagedRowView } from '../../store/import/pipeline';
import type { BankingApp } from './banking-app';
import type { RowsView } from './import-state';
import { REVIEW_PAGE_ROWS } from './review-figures';

/** The `app` methods the review's actions use. */
export type ReviewApp = Pick<BankingApp, 'listStagedRows' | 'decideStagedRow' | 'resolveImportIssues' | 'listImportIssues'>;

/** The page of rows starting at `offset`; past the end (rows excluded meanwhile) the last page. */
export async function showRows(app: ReviewApp, batchId: string, offset: number): Promise<RowsView> {
  const start = Math.max(0, offset);
  const page = await app.listStagedRows(batchId, start, REVIEW_PAGE_ROWS);
  if (page.rows.length > 0 || start === 0) return { offset: start, page };
  return showRows(app, batchId, Math.max(0, Math.floor((page.total - 1) / REVIEW_PAGE_ROWS) * REVIEW_PAGE_ROWS));
}

/** The decision a row's checkbox makes: ticked includes the row, unticked excludes it. */
export function includeDecision(included: boolean): RowDecision {
  return included ? 'include' : 'exclude';
}

/** The decision a row's "Match" checkbox makes. */
export function matchDecision(accepted: boolean): RowDecision {
  return accepted ? 'accept-match' : 'refuse-match';
}

/** Records a decision on a row, then reads the same page again with the new totals. */
export async function decideRow(
  app: ReviewApp,
  batchId: string,
  row: StagedRowView,
  decision: RowDecision,
  offset: number,
): Promise<RowsView> {
  await app.decideStagedRow(batchId, row.id, decision);
  return showRows(app, batchId, offset);
}

/** Acknowledges every open issue of a kind (they will not be imported); returns the issues afresh. */
export async function acknowledgeKind(app: ReviewApp, batchId: string, issueType: ImportIssue['issueType']): Promise<ImportIssue[]> {
  await app.resolveImportIssues(batchId, issueType, 'exclude');
  return app.listImportIssues(batchId);
}
