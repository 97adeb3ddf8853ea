import { describe, expect, it, vi } from 'vitest';
import type { App } from '../../app/app-data';
import { AppState } from '../../app/app-state';
import { openNodeSqlite } from '../../db/node-sqlite';
import { MockClient } from '../../preview/mock-client';
import type { DataClient } from '../../store/data-client';
import { openStore } from '../../store/store';
import { ImportFlow, type ImportApp } from './import-flow';
import type { ImportState } from './import-state';
import { UNRECOGNIZED_FILE } from '../../statements/parse-statement';
import { HEADERLESS_FEB, HEADERLESS_JAN, SMALL_CSV, SMALL_OFX, statementFile } from './import-statements.fixture';

const backends: [string, () => Promise<DataClient>][] = [
  ['the database', async () => openStore(openNodeSqlite())],
  ['the preview store', async () => new MockClient()],
];

interface Setup {
  state: AppState;
  app: () => App;
  flow: ImportFlow;
  accountId: string;
  asked: string[];
  /** Answers for the questions to come, in order; a question beyond them is declined. */
  answers: boolean[];
  changes: ImportState[];
  entries: () => App['data']['txns'][string];
}

/** A fresh account named `name` in a loaded state, and the import flow over it. */
async function setUp(client: DataClient, name = 'New account', wrap: (app: ImportApp) => ImportApp = (a) => a): Promise<Setup> {
  const state = new AppState(client, false);
  await state.open();
  const app = () => state.app!;
  const accountId = app().addBank();
  if (name !== 'New account') app().updateBank(accountId, { name });
  await state.flush();
  const asked: string[] = [];
  const answers: boolean[] = [];
  const changes: ImportState[] = [];
  const flow = new ImportFlow(
    {
      app: () => wrap(app()),
      account: () => app().data.bankAccounts.find((a) => a.id === accountId)!,
      currency: () => 'USD',
      confirm: async (question) => {
        asked.push(question);
        return answers.shift() ?? false;
      },
    },
    (s) => changes.push(s),
  );
  await flow.loadHistory();
  return { state, app, flow, accountId, asked, answers, changes, entries: () => app().data.txns[accountId] ?? [] };
}

const csvFile = () => statementFile('may.csv', SMALL_CSV);
const ofxFile = () => statementFile('jan.ofx', SMALL_OFX);

async function stageAndAcknowledge(s: Setup, file = csvFile()): Promise<void> {
  expect(await s.flow.stage([file])).toBe(true);
  for (const issue of s.flow.state.issues) await s.flow.acknowledge(issue.id);
}

describe.each(backends)('importing a statement into %s', (_, client) => {
  it('stages, refuses to commit past an open issue, and commits once it is acknowledged', async () => {
    const s = await setUp(await client());
    await s.flow.stage([csvFile()]);
    const { review, issues, history, status } = s.flow.state;
    expect(review).toMatchObject({ format: 'csv', parsedCount: 2, parsedSumCents: 149550, autoDupCount: 0, dateOrder: 'mdy' });
    expect(issues.map((i) => [i.detail, i.resolution])).toEqual([['Line 4: unusable date "someday"', 'open']]);
    expect(history.map((b) => [b.filename, b.status, b.openIssueCount])).toEqual([['may.csv', 'staged', 1]]);
    expect(status).toBeNull();

    await s.flow.commit();
    expect(s.flow.state.status).toEqual({ kind: 'error', text: 'Commit failed: 1 unresolved issue — review before committing' });
    expect(s.flow.state.review?.batchId).toBe(review!.batchId);
    expect(s.entries()).toEqual([]);

    await s.flow.acknowledge(issues[0]!.id);
    expect(s.flow.state.issues.map((i) => i.resolution)).toEqual(['exclude']);
    expect(s.flow.state.history[0]!.openIssueCount).toBe(0);
    await s.flow.commit();
    expect(s.flow.state).toMatchObject({
      review: null,
      issues: [],
      rollback: null,
      work: null,
      status: { kind: 'ok', text: 'Committed 2 entries (+$1,495.50).' },
    });
    expect(s.flow.state.history.map((b) => [b.status, b.committedCount])).toEqual([['committed', 2]]);
    expect(s.entries().map((e) => [e.date, e.descr, e.type, e.amountCents, e.cleared])).toEqual([
      ['2026-01-05', 'Corner Coffee', 'debit', 450, true],
      ['2026-01-07', 'Payroll', 'credit', 150000, true],
    ]);
    expect(s.asked).toEqual([]);
  });

  it('skips every row of a file imported again', async () => {
    const s = await setUp(await client());
    await stageAndAcknowledge(s);
    await s.flow.commit();
    await stageAndAcknowledge(s);
    expect(s.flow.state.review?.autoDupCount).toBe(2);
    await s.flow.commit();
    expect(s.flow.state.status?.text).toBe('Committed 0 entries (+$0.00), skipped 2 already imported.');
    expect(s.entries()).toHaveLength(2);
    expect(s.flow.state.history.map((b) => b.status)).toEqual(['committed', 'committed']);
  });

  it('opens the rollback choice for an entry whose cleared mark was toggled, and keeps it', async () => {
    const s = await setUp(await client());
    await stageAndAcknowledge(s);
    await s.flow.commit();
    const [coffee] = s.entries();
    s.app().updateTxn(coffee!.id, s.accountId, { cleared: false });
    await s.state.flush();

    await s.flow.rollBack(s.flow.state.history[0]!);
    expect(s.asked).toEqual([]);
    expect(s.flow.state.rollback).toMatchObject({ filename: 'may.csv', totalCommitted: 2 });
    expect(s.flow.state.rollback!.modifiedRows.map((r) => [r.descr, r.amountCents])).toEqual([['Corner Coffee', 450]]);

    await s.flow.chooseRollback('keep-edited');
    expect(s.flow.state.rollback).toBeNull();
    expect(s.flow.state.status?.text).toBe('Rolled back 1 entry, kept 1 you had edited.');
    expect(s.entries().map((e) => e.descr)).toEqual(['Corner Coffee']);
    expect(s.flow.state.history[0]!.status).toBe('rolled_back');
  });

  it('rolls back everything in the choice, and closes the choice on cancel without a change', async () => {
    const s = await setUp(await client());
    await stageAndAcknowledge(s);
    await s.flow.commit();
    s.app().updateTxn(s.entries()[1]!.id, s.accountId, { descr: 'Salary' });
    await s.state.flush();
    const [batch] = s.flow.state.history;

    await s.flow.rollBack(batch!);
    s.flow.cancelRollback();
    expect(s.flow.state.rollback).toBeNull();
    expect(s.entries()).toHaveLength(2);

    await s.flow.rollBack(batch!);
    await s.flow.chooseRollback('everything');
    expect(s.flow.state.status?.text).toBe('Rolled back 2 entries.');
    expect(s.entries()).toEqual([]);
  });

  it('asks before a rollback that touches no edited entry, and does nothing on no', async () => {
    const s = await setUp(await client());
    await stageAndAcknowledge(s);
    await s.flow.commit();
    const [batch] = s.flow.state.history;
    const question = 'Remove all 2 entries imported from "may.csv"? Your register returns to how it was before this import.';

    s.answers.push(false);
    await s.flow.rollBack(batch!);
    expect(s.asked).toEqual([question]);
    expect(s.flow.state.status?.text).toBe('Committed 2 entries (+$1,495.50).');
    expect(s.entries()).toHaveLength(2);

    s.answers.push(true);
    await s.flow.rollBack(batch!);
    expect(s.flow.state.status?.text).toBe('Rolled back 2 entries from may.csv.');
    expect(s.entries()).toEqual([]);
    expect(s.flow.state.history[0]!.status).toBe('rolled_back');
  });

  it('discards only after a yes', async () => {
    const s = await setUp(await client());
    await s.flow.stage([csvFile()]);
    await s.flow.discard();
    expect(s.asked).toEqual(['Discard this staged import? The file was never applied to your register.']);
    expect(s.flow.state.review).not.toBeNull();

    s.answers.push(true);
    await s.flow.discard();
    expect(s.flow.state).toMatchObject({ review: null, issues: [], status: { kind: 'ok', text: 'Import discarded — nothing was changed.' } });
    expect(s.flow.state.history[0]!.status).toBe('discarded');
    expect(s.entries()).toEqual([]);
  });

  it.each([
    ['a CSV with a header and no row', 'empty.csv', 'Date,Description,Amount\r\n', 'No transactions found in that file, so nothing was staged.'],
    [
      "an OFX carrying the bank's error",
      'error.ofx',
      '<OFX><BANKMSGSRSV1><STMTTRNRS><STATUS><CODE>2000<SEVERITY>ERROR<MESSAGE>General Server Error</STATUS></STMTTRNRS></BANKMSGSRSV1></OFX>',
      'The bank sent an error instead of transactions: "General Server Error". Nothing was staged; download the statement again.',
    ],
    [
      'an OFX whose sign-on failed, without a message',
      'signon.ofx',
      '<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>15500<SEVERITY>ERROR</STATUS></SONRS></SIGNONMSGSRSV1></OFX>',
      'The bank sent an error instead of transactions: "error 15500". Nothing was staged; download the statement again.',
    ],
    [
      'an investment-only OFX',
      'brokerage.ofx',
      '<OFX><INVSTMTMSGSRSV1><INVSTMTTRNRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><INVSTMTRS><INVTRANLIST></INVTRANLIST></INVSTMTRS></INVSTMTTRNRS></INVSTMTMSGSRSV1></OFX>',
      'That file is an investment statement: it holds no bank or card transactions, so nothing was staged.',
    ],
    [
      'an OFX listing the accounts',
      'accounts.ofx',
      '<OFX><SIGNUPMSGSRSV1><ACCTINFOTRNRS><ACCTINFORS><ACCTINFO><DESC>Checking</ACCTINFO></ACCTINFORS></ACCTINFOTRNRS></SIGNUPMSGSRSV1></OFX>',
      'That file lists your accounts at the bank: it holds no bank or card transactions, so nothing was staged.',
    ],
  ])('says in words why %s holds nothing, and leaves no batch behind', async (_name, fileName, text, words) => {
    const s = await setUp(await client());
    await s.flow.stage([statementFile(fileName, text)]);
    expect([s.flow.state.review, s.flow.state.status]).toEqual([null, { kind: 'error', text: words }]);
    expect(s.flow.state.history).toEqual([]);
  });

  it('lists the staged rows, excludes one with the totals following, and commits without it', async () => {
    const s = await setUp(await client());
    await stageAndAcknowledge(s, ofxFile());
    const { rows } = s.flow.state;
    expect(rows?.page.rows.map((r) => [r.date, r.descr, r.amountCents, r.disposition])).toEqual([
      ['2026-01-05', 'Hardware Store', 4210, 'include'],
      ['2026-01-10', 'Salary', 120000, 'include'],
    ]);
    await s.flow.decide(rows!.page.rows[0]!, 'exclude');
    expect(s.flow.state.rows?.page.totals).toMatchObject({ toAdd: 1, toAddCents: 120000, excluded: 1 });
    expect(s.flow.state.rows?.page.rows[0]!.disposition).toBe('exclude');
    await s.flow.commit();
    expect(s.flow.state.status?.text).toBe('Committed 1 entry (+$1,200.00), excluded 1.');
    expect(s.entries().map((e) => e.descr)).toEqual(['Salary']);
    // The statement closes on $2,157.90 on January 31: the offer to reconcile to it follows.
    expect(s.flow.state.reconcileOffer).toEqual({ balanceCents: 215790, date: '2026-01-31' });
  });

  it('offers a hand-entered entry as a match, updates it at the commit, and the rollback puts it back', async () => {
    const s = await setUp(await client());
    const handId = s.app().addTxn({ accountId: s.accountId, date: '2026-01-03', descr: 'Hardware', memo: 'nails', type: 'debit', amountCents: 4210, cleared: false });
    await s.state.flush();
    await stageAndAcknowledge(s, ofxFile());
    expect(s.flow.state.review?.matchCount).toBe(1);
    const [hardware] = s.flow.state.rows!.page.rows;
    expect(hardware!.match).toEqual({ txnId: handId, reason: "same amount, 2 days apart, 'Hardware Store' ~ 'Hardware'", accepted: true });
    s.flow.setMemoFromStatement(true);
    await s.flow.commit();
    expect(s.flow.state.status?.text).toBe('Committed 1 entry (+$1,200.00), matched 1 to an entry already in your register.');
    expect(s.entries().map((e) => [e.id === handId, e.descr, e.memo, e.cleared])).toEqual([
      [true, 'Hardware', 'Hardware Store', true],
      [false, 'Salary', '', true],
    ]);
    s.answers.push(true);
    await s.flow.rollBack(s.flow.state.history[0]!);
    expect(s.flow.state.status?.text).toBe('Rolled back 1 entry from jan.ofx, 1 matched entry put back as it was.');
    expect(s.entries().map((e) => [e.id === handId, e.descr, e.memo, e.cleared, e.importId])).toEqual([[true, 'Hardware', 'nails', false, null]]);
  });

  it('acknowledges every unreadable row of a kind in one step', async () => {
    const s = await setUp(await client());
    await s.flow.stage([statementFile('bad.csv', ['Date,Description,Amount', 'x,A,1', 'y,B,2', '01/02/2026,C,3', ''].join('\n'))]);
    expect(s.flow.state.issues.filter((i) => i.resolution === 'open')).toHaveLength(2);
    await s.flow.acknowledgeAll('bad_date');
    expect(s.flow.state.issues.map((i) => i.resolution)).toEqual(['exclude', 'exclude']);
    await s.flow.commit();
    expect(s.flow.state.status?.text).toBe('Committed 1 entry (+$3.00).');
  });

  it.each([
    [
      'a full disk, in the shell\'s words',
      new Error('The disk is full, so Tallowmere cannot open or save its data in /d. Free some space on that disk, then try again.'),
      'The disk is full, so Tallowmere cannot open or save its data in /d. Free some space on that disk, then try again.',
    ],
    ['a rule of the database', new Error('UNIQUE constraint failed: import_batch.id'), 'The statement was not staged: the data breaks one of the rules it must follow, so nothing was changed'],
  ])('says a read file the data could not keep (%s) without blaming the file', async (_, failure, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const s = await setUp(await client(), 'New account', (app) => ({ ...app, stageStatement: () => Promise.reject(failure) }));
    await s.flow.stage([statementFile('may.csv', 'Date,Description,Amount\r\n2026-05-01,Coffee,-4.50\r\n')]);
    expect(s.flow.state.status).toEqual({ kind: 'error', text });
  });

  it('reports a file it cannot read and stages nothing', async () => {
    const s = await setUp(await client());
    await s.flow.stage([statementFile('notes.txt', 'just some words')]);
    expect(s.flow.state.status).toEqual({
      kind: 'error',
      text: 'Could not read that file: Unrecognized file — expected .ofx, .qfx, .qif, .csv, MT940 (.sta) or CAMT (.xml)',
    });
    expect(s.flow.state.review).toBeNull();
    expect(s.flow.state.history).toEqual([]);
  });

  it('reviews a batch staged earlier from the history, without the opening-balance offer', async () => {
    const s = await setUp(await client());
    await s.flow.stage([ofxFile()]);
    const stagedEarlier = s.flow.state.history[0]!;
    // A later visit to the page: a new flow over the same account.
    const later = new ImportFlow(
      { app: s.app, account: () => s.app().data.bankAccounts.find((a) => a.id === s.accountId)!, currency: () => 'USD', confirm: async () => true },
      () => {},
    );
    await later.loadHistory();
    await later.openReview(later.state.history[0]!);
    expect(later.state.review).toEqual({
      batchId: stagedEarlier.id,
      format: 'ofx',
      parsedCount: 2,
      parsedSumCents: 115790,
      autoDupCount: 0,
      openIssueCount: 1,
    });
    await later.acknowledge(later.state.issues[0]!.id);
    await later.commit();
    expect(later.state.status?.text).toBe('Committed 2 entries (+$1,157.90).');
    expect(s.app().data.bankAccounts.find((a) => a.id === s.accountId)!.openingBalanceCents).toBe(0);
  });
});

describe('the opening balance a statement shows', () => {
  it.each([
    ['a yes on a zero opening balance sets it', 0, [true], 100000, ' Opening balance set to $1,000.00.'],
    ['a no leaves it', 0, [false], 0, ''],
    ['an opening balance already set is not asked about', 2500, [], 2500, ''],
  ])('%s', async (_, opening, answers, after, suffix) => {
    const s = await setUp(new MockClient());
    s.app().updateBank(s.accountId, { openingBalanceCents: opening });
    s.answers.push(...answers);
    await stageAndAcknowledge(s, ofxFile());
    await s.flow.commit();
    const asked = answers.length > 0
      ? ['This file shows the account held $1,000.00 before its first entry. Set that as the opening balance so your register matches the bank?']
      : [];
    expect(s.asked).toEqual(asked);
    expect(s.flow.state.status?.text).toBe(`Committed 2 entries (+$1,157.90).${suffix}`);
    expect(s.app().data.bankAccounts.find((a) => a.id === s.accountId)!.openingBalanceCents).toBe(after);
  });
});

describe('staging notes', () => {
  it('suggests naming an account still called by a default name after the statement', async () => {
    const named = await setUp(new MockClient(), 'Joint');
    await named.flow.stage([ofxFile()]);
    expect(named.flow.state.tip).toBeNull();
    const unnamed = await setUp(new MockClient());
    await unnamed.flow.stage([ofxFile()]);
    expect(unnamed.flow.state.tip).toBe('Tip: this looks like account ••6789 — give it a name above.');
    unnamed.answers.push(true);
    await unnamed.flow.discard();
    expect(unnamed.flow.state.tip).toBeNull();
  });

  it('stages the first of several dropped files and says the others were not read', async () => {
    const s = await setUp(new MockClient());
    await s.flow.stage([csvFile(), ofxFile(), statementFile('c.qif', '')]);
    expect(s.flow.state.review?.format).toBe('csv');
    expect(s.flow.state.status).toEqual({ kind: 'ok', text: 'Only may.csv was read; 2 other files were not read. Drop one statement at a time.' });
    expect(s.flow.state.history).toHaveLength(1);
  });

  it('does nothing for a drop without files', async () => {
    const s = await setUp(new MockClient());
    expect(await s.flow.stage([])).toBe(false);
    expect(s.flow.state.history).toEqual([]);
  });
});

describe('one step at a time', () => {
  it('commits once however often it is asked while the commit runs', async () => {
    let commits = 0;
    const s = await setUp(new MockClient(), 'New account', (app) => ({
      ...app,
      commitImportBatch: (batchId, accountId) => {
        commits++;
        return app.commitImportBatch(batchId, accountId);
      },
    }));
    await stageAndAcknowledge(s);
    const clicks = [s.flow.commit(), s.flow.commit(), s.flow.discard(), s.flow.stage([ofxFile()])];
    expect(s.flow.state.work).toEqual({ kind: 'committing' });
    expect(await Promise.all(clicks)).toEqual([true, false, false, false]);
    expect(commits).toBe(1);
    expect(s.entries()).toHaveLength(2);
    expect(s.flow.state.work).toBeNull();
  });

  it('rolls back once however often it is asked', async () => {
    const s = await setUp(new MockClient());
    await stageAndAcknowledge(s);
    await s.flow.commit();
    s.answers.push(true, true);
    const [batch] = s.flow.state.history;
    expect(await Promise.all([s.flow.rollBack(batch!), s.flow.rollBack(batch!)])).toEqual([true, false]);
    expect(s.asked).toHaveLength(1);
    expect(s.flow.state.status?.text).toBe('Rolled back 2 entries from may.csv.');
  });

  it('shows "Reading …" while a file is read, then the review', async () => {
    const s = await setUp(new MockClient());
    const done = s.flow.stage([csvFile()]);
    expect(s.flow.state.work).toEqual({ kind: 'reading', fileName: 'may.csv' });
    await done;
    const kinds = s.changes.map((c) => (c.work ? c.work.kind : c.review ? 'review' : 'none'));
    expect(kinds[kinds.length - 1]).toBe('review');
    expect(s.flow.state.work).toBeNull();
  });

  it('frees the buttons after a failed commit, keeps the review and lets the next commit through', async () => {
    let failNext = true;
    const s = await setUp(new MockClient(), 'New account', (app) => ({
      ...app,
      commitImportBatch: (batchId, accountId) => {
        if (failNext) {
          failNext = false;
          return Promise.reject(new Error('database is locked'));
        }
        return app.commitImportBatch(batchId, accountId);
      },
    }));
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await stageAndAcknowledge(s);
    await s.flow.commit();
    expect(s.flow.state.status).toEqual({ kind: 'error', text: 'Commit failed: the data file is busy — try again in a moment' });
    expect(s.flow.state.work).toBeNull();
    expect(s.flow.state.review).not.toBeNull();
    await s.flow.commit();
    expect(s.flow.state.status?.text).toBe('Committed 2 entries (+$1,495.50).');
    vi.restoreAllMocks();
  });

  it('treats a question that cannot be asked as a no', async () => {
    const s = await setUp(new MockClient());
    await s.flow.stage([csvFile()]);
    const flow = new ImportFlow(
      {
        app: s.app,
        account: () => s.app().data.bankAccounts.find((a) => a.id === s.accountId)!,
        currency: () => 'USD',
        confirm: () => Promise.reject(new Error('no dialog')),
      },
      () => {},
    );
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await flow.loadHistory();
    await flow.openReview(flow.state.history[0]!);
    await flow.discard();
    expect(flow.state.review).not.toBeNull();
    expect(flow.state.work).toBeNull();
    vi.restoreAllMocks();
  });

  it('keeps the newest history when an older request answers last', async () => {
    const s = await setUp(new MockClient());
    const answers: ((list: []) => void)[] = [];
    const flow = new ImportFlow(
      {
        app: () => ({ ...s.app(), listImportBatches: () => new Promise((resolve) => answers.push(resolve)) }),
        account: () => s.app().data.bankAccounts.find((a) => a.id === s.accountId)!,
        currency: () => 'USD',
        confirm: async () => false,
      },
      () => {},
    );
    const older = flow.loadHistory();
    const newer = flow.loadHistory();
    const newest = [{ id: 'new' }] as unknown as [];
    answers[1]!(newest);
    answers[0]!([]);
    await Promise.all([older, newer]);
    expect(flow.state.history).toBe(newest);
  });
});

describe.each(backends)('a CSV whose columns are not recognised, in %s', (_, client) => {
  const jan = () => statementFile('giro-jan.csv', HEADERLESS_JAN);
  const feb = () => statementFile('giro-feb.csv', HEADERLESS_FEB);
  const entryRows = (reading: { entries: { date: string; descr: string; type: string; amountCents: number }[] }) =>
    reading.entries.map((e) => [e.date, e.descr, e.type, e.amountCents]);

  it('opens the column mapping, reads the first rows again at each change, and stages with it as any other batch', async () => {
    const s = await setUp(await client());
    await s.flow.stage([jan()]);
    const opened = s.flow.state;
    expect(opened).toMatchObject({ review: null, status: null, work: null, history: [] });
    expect(opened.mapping).toMatchObject({
      fileName: 'giro-jan.csv',
      name: 'giro-jan',
      mapping: { delimiter: ';', headerLine: null, firstDataLine: 1, roles: ['date', 'description', 'amount', 'ignore'], dateOrder: 'dmy', decimalMark: ',' },
    });
    expect(entryRows(opened.mapping!.reading)).toEqual([
      ['2026-01-02', 'KARTE 1234 BAECKEREI', 'debit', 450],
      ['2026-01-15', 'GEHALT ACME GMBH', 'credit', 150000],
      ['2026-01-20', 'MIETE', 'debit', 90000],
    ]);

    s.flow.editMapping({ kind: 'role', column: 3, role: 'balance' });
    expect(s.flow.state.mapping!.reading.suggestedOpeningCents).toBe(100000);
    s.flow.editMapping({ kind: 'decimal-mark', mark: '.' });
    // Read with a decimal point, the commas become thousands separators.
    expect(s.flow.state.mapping!.reading.entries.map((e) => e.amountCents)).toEqual([45000, 150, 9000000]);
    s.flow.editMapping({ kind: 'decimal-mark', mark: ',' });
    s.flow.editMapping({ kind: 'role', column: 2, role: 'ignore' });
    expect(await s.flow.importMapped()).toBe(false);
    s.flow.editMapping({ kind: 'role', column: 2, role: 'amount' });

    expect(await s.flow.importMapped()).toBe(true);
    expect(s.flow.state.mapping).toBeNull();
    expect(s.flow.state.review).toEqual({
      batchId: expect.any(String), format: 'csv', parsedCount: 3, parsedSumCents: 59550, autoDupCount: 0, dateOrder: 'dmy', suggestedOpeningCents: 100000, matchCount: 0,
    });
    expect(s.flow.state.history.map((b) => [b.filename, b.status])).toEqual([['giro-jan.csv', 'staged']]);
    s.answers.push(false);
    await s.flow.commit();
    expect(s.flow.state.status?.text).toBe('Committed 3 entries (+$595.50).');
    expect(s.entries()).toHaveLength(3);

    // The same file mapped again: every row is recognised as already imported.
    await s.flow.stage([jan()]);
    s.flow.editMapping({ kind: 'role', column: 3, role: 'balance' });
    await s.flow.importMapped();
    expect(s.flow.state.review?.autoDupCount).toBe(3);
  });

  it('remembers a named layout and reads the next file laid out alike with it, with a way back to the mapping', async () => {
    const s = await setUp(await client());
    await s.flow.stage([jan()]);
    s.flow.editMapping({ kind: 'name', name: '  ' });
    expect(await s.flow.rememberLayout()).toBe(false);
    expect(s.flow.state.status).toEqual({ kind: 'error', text: 'Give the layout a name to remember it by.' });
    expect(await s.app().listMappingProfiles()).toEqual([]);

    s.flow.editMapping({ kind: 'name', name: 'Giro account ' });
    await s.flow.rememberLayout();
    expect(s.flow.state.status).toEqual({
      kind: 'ok',
      text: 'Layout remembered as "Giro account". The next file laid out like this one is read with it.',
    });
    expect((await s.app().listMappingProfiles()).map((p) => [p.name, p.config.roles])).toEqual([
      ['Giro account', ['date', 'description', 'amount', 'ignore']],
    ]);
    await s.flow.importMapped();
    expect(s.flow.state.review?.layoutName).toBe('Giro account');
    s.answers.push(false);
    await s.flow.commit();

    await s.flow.stage([feb()]);
    expect(s.flow.state.mapping).toBeNull();
    expect(s.flow.state.review).toMatchObject({ parsedCount: 2, parsedSumCents: 149620, layoutName: 'Giro account', dateOrder: 'dmy' });

    await s.flow.changeLayout();
    expect(s.flow.state.review).toBeNull();
    expect(s.flow.state.history.map((b) => [b.filename, b.status])).toEqual([
      ['giro-feb.csv', 'discarded'],
      ['giro-jan.csv', 'committed'],
    ]);
    expect(s.flow.state.mapping).toMatchObject({ fileName: 'giro-feb.csv', name: 'Giro account', rememberedAs: 'Giro account' });
    expect(s.flow.state.mapping!.mapping.roles).toEqual(['date', 'description', 'amount', 'ignore']);
    s.flow.editMapping({ kind: 'role', column: 1, role: 'memo' });
    expect(s.flow.state.mapping!.rememberedAs).toBeUndefined();
    s.flow.cancelMapping();
    expect(s.flow.state).toMatchObject({ mapping: null, review: null, status: null });
    expect(s.asked).toEqual([]);
  });

  it('finds a layout remembered with a corrected header row when the same kind of file comes again', async () => {
    const s = await setUp(await client());
    // The sniffer takes this first line for data; the user says it names the columns.
    await s.flow.stage([jan()]);
    expect(s.flow.state.mapping!.mapping.headerLine).toBeNull();
    s.flow.editMapping({ kind: 'header', header: true });
    expect(s.flow.state.mapping!.table.header).toEqual(['02/01/2026', 'KARTE 1234 BAECKEREI', '-4,50', '995,50']);
    s.flow.editMapping({ kind: 'name', name: 'Giro, first line skipped' });
    await s.flow.rememberLayout();
    await s.flow.importMapped();
    expect(s.flow.state.review).toMatchObject({ parsedCount: 2, layoutName: 'Giro, first line skipped' });
    s.answers.push(true);
    await s.flow.discard();

    await s.flow.stage([jan()]);
    expect(s.flow.state.mapping).toBeNull();
    expect(s.flow.state.review).toMatchObject({ parsedCount: 2, layoutName: 'Giro, first line skipped' });
  });

  it('never looks for a remembered layout when the header is recognised', async () => {
    let looked = 0;
    const s = await setUp(await client(), 'New account', (app) => ({
      ...app,
      listMappingProfiles: () => {
        looked++;
        return app.listMappingProfiles();
      },
    }));
    await s.flow.stage([csvFile()]);
    expect(s.flow.state.review?.parsedCount).toBe(2);
    await s.flow.stage([statementFile('notes.csv', 'Name,Note\nA,B\n')]);
    expect(looked).toBe(1);
    expect(s.flow.state.mapping?.fileName).toBe('notes.csv');
  });

  it.each([
    ['one field per line', 'Dear customer\nyour statement is attached\n'],
    ['commas in counts that differ from line to line', 'Madame, Monsieur,\nVeuillez trouver, ci-joint, le relevé, les frais et le solde.\nCordialement.\n'],
  ])('refuses prose (%s) as a file it does not read, without offering the column mapping', async (_name, text) => {
    const s = await setUp(await client());
    await s.flow.stage([statementFile('letter.csv', text)]);
    expect(s.flow.state).toMatchObject({ mapping: null, review: null });
    expect(s.flow.state.status?.text).toBe(`Could not read that file: ${UNRECOGNIZED_FILE}`);
  });
});
