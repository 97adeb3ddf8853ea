// The steps of statement import on the Banking page — stage a file, acknowledge unreadable rows,
// commit (with the offer of the statement's opening balance), discard, and roll back with the
// choice about edited entries — over injected effects, so they run without a page. One step
// runs at a time: a second click while one runs does nothing, so nothing is committed, discarded
// or rolled back twice, and a failure ends the step with its message and frees the buttons.
import { failedStatus, okStatus } from '../../app/widgets';
import { isUserError } from '../../model/user-error';
import type {
  ImportBatchSummary,
  ImportIssue,
  RollbackCheck,
  RollbackResult,
  RowDecision,
  StagedRowView,
  StageResult,
} from '../../store/import/pipeline';
import { isNothingToImport } from '../../store/import/statement-outcome';
import { type ColumnMapping, mappingIsComplete } from '../../statements/column-mapping';
import { CSV_COLUMNS_MISSING } from '../../statements/csv';
import type { DateOrder } from '../../statements/types';
import type { BankingApp } from './banking-app';
import { readStatementText, type StatementFile } from './import-file';
import {
  INITIAL_IMPORT_STATE,
  reviewFromBatch,
  reviewFromStage,
  type ImportState,
  type Work,
} from './import-state';
import {
  ACKNOWLEDGE_FAILED,
  accountNameTip,
  COMMIT_FAILED,
  commitMessage,
  DISCARD_FAILED,
  DISCARD_QUESTION,
  DISCARDED,
  DECIDE_FAILED,
  HISTORY_FAILED,
  OPEN_FAILED,
  openingBalanceQuestion,
  openingBalanceSetText,
  otherFilesNotRead,
  READ_FAILED,
  STAGE_FAILED,
  ROLLBACK_FAILED,
  rollbackQuestion,
  rolledBackChoice,
  rolledBackFromFile,
} from './import-text';
import { changeDraft, type DraftChange, firstMapping, mappable, rememberedLayoutOf, startDraft } from './mapping-draft';
import { CHANGE_LAYOUT_FAILED, LAYOUT_NAME_MISSING, layoutRemembered, REMEMBER_FAILED } from './mapping-text';
import { prefersDayFirst } from '../../model/date-order';
import { acknowledgeKind, decideRow, showRows } from './review-actions';

/** The `app` methods the import uses. */
export type ImportApp = Pick<
  BankingApp,
  | 'stageStatement'
  | 'listImportBatches'
  | 'listImportIssues'
  | 'resolveImportIssue'
  | 'resolveImportIssues'
  | 'listStagedRows'
  | 'decideStagedRow'
  | 'commitImportBatch'
  | 'rollbackImportBatch'
  | 'discardImportBatch'
  | 'updateBank'
  | 'listMappingProfiles'
  | 'saveMappingProfile'
>;

/** The account as the import needs it. */
export interface ImportAccount {
  id: string;
  name: string;
  openingBalanceCents: number;
}

/** What the steps reach outside themselves; each is read when a step needs it, never kept. */
export interface ImportEffects {
  app(): ImportApp;
  account(): ImportAccount;
  /** The currency the page writes this account's money in. */
  currency(): string;
  confirm(question: string, options: { destructive: boolean }): Promise<boolean>;
}

function isRollbackCheck(answer: RollbackCheck | RollbackResult): answer is RollbackCheck {
  return 'modifiedRows' in answer;
}

function rollbackResult(answer: RollbackCheck | RollbackResult): RollbackResult {
  if (isRollbackCheck(answer)) throw new Error('a rollback answered with a check');
  return answer;
}

/** The reader's refusal of a CSV whose header names no date or amount column it knows. */
function columnsNotRecognised(failure: unknown): boolean {
  return isUserError(failure) && failure.message === CSV_COLUMNS_MISSING;
}

/** A file staged with a remembered layout, kept so its mapping can be changed from the review. */
interface MappedFile {
  fileName: string;
  text: string;
  mapping: ColumnMapping;
  layoutName: string;
}

/** The import of one account during one page visit. */
export class ImportFlow {
  private current: ImportState = INITIAL_IMPORT_STATE;
  /** The file under review when it was read with a remembered layout. */
  private mappedFile: MappedFile | null = null;
  private historyRequest = 0;
  private disposed = false;

  constructor(
    private readonly effects: ImportEffects,
    private readonly changed: (state: ImportState) => void,
  ) {}

  get state(): ImportState {
    return this.current;
  }

  /** Stops reporting changes (the page went away); running steps finish unseen. */
  dispose(): void {
    this.disposed = true;
  }

  /** Reloads the history; an older request answering late never replaces a newer answer. */
  async loadHistory(): Promise<void> {
    const request = ++this.historyRequest;
    try {
      const history = await this.effects.app().listImportBatches(this.effects.account().id);
      if (request === this.historyRequest) this.set({ history });
    } catch (failure) {
      if (request === this.historyRequest) this.set({ status: failedStatus(HISTORY_FAILED, failure), tip: null });
    }
  }

  /**
   * Stages the first of the files; when there were more, says that the others were not read.
   * A CSV whose header is not recognised is read with the remembered layout of its signature,
   * or else waits in the mapping table for the user to say what its columns hold.
   */
  stage(files: readonly StatementFile[]): Promise<boolean> {
    const [file] = files;
    if (!file) return Promise.resolve(false);
    const note = files.length > 1 ? otherFilesNotRead(file.name, files.length - 1) : null;
    const withNote = (text: string) => (note ? `${text} ${note}` : text);
    let fileRead = false;
    return this.run(
      { kind: 'reading', fileName: file.name },
      async () => {
        const { text, priorText } = await readStatementText(file);
        fileRead = true;
        this.mappedFile = null;
        let staged: StageResult;
        try {
          staged = await this.effects.app().stageStatement(this.effects.account().id, file.name, text, undefined, priorText);
        } catch (failure) {
          if (!columnsNotRecognised(failure) || !mappable(text)) throw failure;
          const remembered = await this.stageRemembered(file.name, text);
          if (remembered === null) {
            this.set({ review: null, rows: null, issues: [], status: note ? okStatus(note) : null, tip: null });
            return;
          }
          staged = remembered;
        }
        await this.showStaged(staged, note);
      },
      (failure) => {
        // A file holding nothing to import is an outcome in its own words, not a reading failure; once
        // the file is read, any other failure is the file's only when its reader says why.
        const status = isNothingToImport(failure)
          ? { kind: 'error' as const, text: failure.message }
          : failedStatus(!fileRead || isUserError(failure) ? READ_FAILED : STAGE_FAILED, failure);
        this.set({ status: { ...status, text: withNote(status.text) }, tip: null });
      },
    );
  }

  /** Stages the file with its remembered layout; null when there is none and the mapping table is up. */
  private async stageRemembered(fileName: string, text: string): Promise<StageResult | null> {
    const app = this.effects.app();
    const remembered = rememberedLayoutOf(text, await app.listMappingProfiles());
    if (!remembered) {
      this.set({ mapping: startDraft(fileName, text, firstMapping(text, this.dateFallback())) });
      return null;
    }
    const { mapping, profile } = remembered;
    const staged = await app.stageStatement(this.effects.account().id, fileName, text, mapping);
    this.mappedFile = { fileName, text, mapping, layoutName: profile.name };
    return staged;
  }

  /** Opens the review of a batch just staged, with its first rows; reloads the history. */
  private async showStaged(result: StageResult, note: string | null): Promise<void> {
    const app = this.effects.app();
    const issues = await app.listImportIssues(result.batchId);
    const rows = await showRows(app, result.batchId, 0);
    const tip = accountNameTip(result.accountIdHint, this.effects.account().name);
    const review = reviewFromStage(result, this.mappedFile?.layoutName);
    this.set({ review, rows, issues, status: note ? okStatus(note) : null, tip, reconcileOffer: null });
    await this.loadHistory();
  }

  /** Order of numeric dates the file does not settle, as for staging. */
  private dateFallback(): DateOrder {
    return prefersDayFirst(this.effects.currency()) ? 'dmy' : 'mdy';
  }

  /** Applies one change to the mapping being chosen; the entries as read follow. */
  editMapping(change: DraftChange): void {
    const draft = this.current.mapping;
    if (draft && this.current.work === null) this.set({ mapping: changeDraft(draft, change) });
  }

  /** Stages the file with the mapping chosen, as any other batch. */
  importMapped(): Promise<boolean> {
    const draft = this.current.mapping;
    if (!draft || !mappingIsComplete(draft.mapping)) return Promise.resolve(false);
    return this.run(
      { kind: 'reading', fileName: draft.fileName },
      async () => {
        const staged = await this.effects.app().stageStatement(this.effects.account().id, draft.fileName, draft.text, draft.mapping);
        const { fileName, text, mapping, rememberedAs } = draft;
        this.mappedFile = rememberedAs === undefined ? null : { fileName, text, mapping, layoutName: rememberedAs };
        this.set({ mapping: null });
        await this.showStaged(staged, null);
      },
      this.failedWith(READ_FAILED),
    );
  }

  /** Stores the mapping chosen under the file's layout signature, with the name given. */
  rememberLayout(): Promise<boolean> {
    const draft = this.current.mapping;
    if (!draft) return Promise.resolve(false);
    const name = draft.name.trim();
    if (name === '') {
      if (this.current.work === null) this.set({ status: { kind: 'error', text: LAYOUT_NAME_MISSING } });
      return Promise.resolve(false);
    }
    return this.run(
      { kind: 'remembering' },
      async () => {
        await this.effects.app().saveMappingProfile({ headerSig: draft.signature, name, config: draft.mapping });
        // The table may not have changed while the profile was written: a step was running.
        this.set({ mapping: { ...draft, name, rememberedAs: name }, status: okStatus(layoutRemembered(name)) });
      },
      this.failedWith(REMEMBER_FAILED),
    );
  }

  /** Leaves the mapping table; nothing was staged. */
  cancelMapping(): void {
    if (this.current.work === null) this.set({ mapping: null, status: null });
  }

  /**
   * From the review of a file read with a remembered layout, back to the mapping table with that
   * layout chosen: the batch staged with it is discarded (nothing of it was applied).
   */
  changeLayout(): Promise<boolean> {
    const review = this.current.review;
    const file = this.mappedFile;
    if (!review || !file || review.layoutName === undefined) return Promise.resolve(false);
    return this.run(
      { kind: 'discarding' },
      async () => {
        await this.effects.app().discardImportBatch(review.batchId);
        this.mappedFile = null;
        const mapping = startDraft(file.fileName, file.text, file.mapping, file.layoutName);
        this.set({ review: null, rows: null, issues: [], mapping, status: null, tip: null });
        await this.loadHistory();
      },
      this.failedWith(CHANGE_LAYOUT_FAILED),
    );
  }

  /** Reopens a staged batch from the history for review. */
  openReview(batch: ImportBatchSummary): Promise<boolean> {
    return this.run({ kind: 'opening' }, async () => {
      const app = this.effects.app();
      const issues = await app.listImportIssues(batch.id);
      const rows = await showRows(app, batch.id, 0);
      this.set({ review: reviewFromBatch(batch), rows, issues, status: null, tip: null, reconcileOffer: null });
    }, this.failedWith(OPEN_FAILED));
  }

  /** Shows the page of the batch's rows starting at `offset`. */
  turnPage(offset: number): Promise<boolean> {
    const review = this.current.review;
    if (!review) return Promise.resolve(false);
    return this.run({ kind: 'paging' }, async () => {
      this.set({ rows: await showRows(this.effects.app(), review.batchId, offset) });
    }, this.failedWith(OPEN_FAILED));
  }

  /** Excludes or includes a row, or accepts or refuses its match; the totals follow. */
  decide(row: StagedRowView, decision: RowDecision): Promise<boolean> {
    const review = this.current.review;
    if (!review) return Promise.resolve(false);
    const offset = this.current.rows?.offset ?? 0;
    return this.run({ kind: 'deciding', rowId: row.id }, async () => {
      this.set({ rows: await decideRow(this.effects.app(), review.batchId, row, decision, offset) });
    }, this.failedWith(DECIDE_FAILED));
  }

  /** Acknowledges every open issue of one kind: those rows will not be imported. */
  acknowledgeAll(issueType: ImportIssue['issueType']): Promise<boolean> {
    const review = this.current.review;
    if (!review) return Promise.resolve(false);
    return this.run({ kind: 'acknowledging', issueId: issueType }, async () => {
      this.set({ issues: await acknowledgeKind(this.effects.app(), review.batchId, issueType) });
      await this.loadHistory();
    }, this.failedWith(ACKNOWLEDGE_FAILED));
  }

  /** Whether matched entries will take the statement's description as their memo. */
  setMemoFromStatement(on: boolean): void {
    if (this.current.work === null) this.set({ memoFromStatement: on });
  }

  /** Drops the offer to reconcile once it was taken or is no longer wanted. */
  dismissReconcileOffer(): void {
    this.set({ reconcileOffer: null });
  }

  /** Leaves an unreadable row out of the batch, which lets the commit go ahead once none is open. */
  acknowledge(issueId: string): Promise<boolean> {
    const review = this.current.review;
    if (!review) return Promise.resolve(false);
    return this.run(
      { kind: 'acknowledging', issueId },
      async () => {
        const app = this.effects.app();
        await app.resolveImportIssue(issueId, 'exclude');
        this.set({ issues: await app.listImportIssues(review.batchId) });
        // The history's "to review" count follows.
        await this.loadHistory();
      },
      this.failedWith(ACKNOWLEDGE_FAILED),
    );
  }

  /** Commits the batch under review; for a batch staged in this visit, offers its opening balance. */
  commit(): Promise<boolean> {
    const review = this.current.review;
    if (!review) return Promise.resolve(false);
    return this.run(
      { kind: 'committing' },
      async () => {
        const app = this.effects.app();
        const account = this.effects.account();
        const currency = this.effects.currency();
        const result = await app.commitImportBatch(review.batchId, account.id, { memoFromStatement: this.current.memoFromStatement });
        let text = commitMessage(result, currency);
        const suggested = review.suggestedOpeningCents;
        if (suggested !== undefined && suggested !== 0 && this.effects.account().openingBalanceCents === 0) {
          this.set({ work: { kind: 'asking' } });
          if (await this.ask(openingBalanceQuestion(suggested, currency), false)) {
            app.updateBank(account.id, { openingBalanceCents: suggested });
            text += openingBalanceSetText(suggested, currency);
          }
        }
        const reconcileOffer = review.closingBalance ?? null;
        this.set({ review: null, rows: null, issues: [], status: okStatus(text), tip: null, reconcileOffer });
        await this.loadHistory();
      },
      async (failure) => {
        this.set({ status: failedStatus(COMMIT_FAILED, failure), tip: null });
        // A failed check leaves an issue to acknowledge; the history shows where the batch stands.
        const issues = await this.effects.app().listImportIssues(review.batchId).catch(() => null);
        if (issues) this.set({ issues });
        await this.loadHistory();
      },
    );
  }

  /** Throws the batch under review away, after the user agrees. */
  discard(): Promise<boolean> {
    const review = this.current.review;
    if (!review) return Promise.resolve(false);
    return this.run(
      { kind: 'asking' },
      async () => {
        if (!(await this.ask(DISCARD_QUESTION, true))) return;
        this.set({ work: { kind: 'discarding' } });
        await this.effects.app().discardImportBatch(review.batchId);
        this.set({ review: null, rows: null, issues: [], status: okStatus(DISCARDED), tip: null });
        await this.loadHistory();
      },
      this.failedWith(DISCARD_FAILED),
    );
  }

  /** Rolls a committed batch back: at once after a yes when nothing was edited, else through the choice. */
  rollBack(batch: ImportBatchSummary): Promise<boolean> {
    const work: Work = { kind: 'rolling-back', batchId: batch.id, fileName: batch.filename };
    return this.run(
      work,
      async () => {
        const app = this.effects.app();
        const accountId = this.effects.account().id;
        const check = await app.rollbackImportBatch(batch.id, accountId, 'check');
        if (!isRollbackCheck(check)) throw new Error('a rollback check answered with a result');
        if (check.modifiedRows.length > 0) {
          const { totalCommitted, modifiedRows } = check;
          this.set({ rollback: { batchId: batch.id, filename: batch.filename, totalCommitted, modifiedRows } });
          return;
        }
        this.set({ work: { kind: 'asking' } });
        if (!(await this.ask(rollbackQuestion(check.totalCommitted, batch.filename), true))) return;
        this.set({ work });
        const result = rollbackResult(await app.rollbackImportBatch(batch.id, accountId, 'everything'));
        this.set({ status: okStatus(rolledBackFromFile(result, batch.filename)), tip: null });
        await this.loadHistory();
      },
      this.failedWith(ROLLBACK_FAILED),
    );
  }

  /** Carries out the choice made in the rollback card. */
  chooseRollback(mode: 'keep-edited' | 'everything'): Promise<boolean> {
    const choice = this.current.rollback;
    if (!choice) return Promise.resolve(false);
    return this.run(
      { kind: 'rolling-back', batchId: choice.batchId, fileName: choice.filename },
      async () => {
        const answer = await this.effects.app().rollbackImportBatch(choice.batchId, this.effects.account().id, mode);
        this.set({ rollback: null, status: okStatus(rolledBackChoice(rollbackResult(answer))), tip: null });
        await this.loadHistory();
      },
      this.failedWith(ROLLBACK_FAILED),
    );
  }

  /** Closes the rollback card without changing anything. */
  cancelRollback(): void {
    if (this.current.work === null) this.set({ rollback: null });
  }

  private failedWith(prefix: string): (failure: unknown) => void {
    return (failure) => this.set({ status: failedStatus(prefix, failure), tip: null });
  }

  /** A question the user declines when the dialog itself fails: nothing is changed on a failure. */
  private async ask(question: string, destructive: boolean): Promise<boolean> {
    try {
      return await this.effects.confirm(question, { destructive });
    } catch (failure) {
      console.error('[tallowmere] the question could not be asked:', failure);
      return false;
    }
  }

  /** Runs one step unless another is running; false when it did not start. */
  private async run(
    work: Work,
    body: () => Promise<void>,
    failed: (failure: unknown) => void | Promise<void>,
  ): Promise<boolean> {
    if (this.current.work !== null) return false;
    this.set({ work });
    try {
      await body();
    } catch (failure) {
      await failed(failure);
    } finally {
      this.set({ work: null });
    }
    return true;
  }

  private set(patch: Partial<ImportState>): void {
    this.current = { ...this.current, ...patch };
    if (!this.disposed) this.changed(this.current);
  }
}
