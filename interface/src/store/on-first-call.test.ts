import { describe, expect, it, vi } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import type { SqlConnection } from '../db/sql';
import { onFirstCall } from './on-first-call';

const module = {
  async addNote(db: SqlConnection, text: string): Promise<string> {
    await db.execute('INSERT INTO note (text) VALUES (?)', [text]);
    return text;
  },
  async refuse(_db: SqlConnection): Promise<never> {
    throw new Error('the batch is already committed');
  },
};

function openNotes() {
  const db = openNodeSqlite();
  db.raw.exec('CREATE TABLE note (n INTEGER PRIMARY KEY, text TEXT)');
  return db;
}

describe('onFirstCall', () => {
  it('fetches nothing until called, and runs each call before the statements issued after it', async () => {
    const db = openNotes();
    const load = vi.fn(async () => module);
    const addNote = onFirstCall(load, 'addNote');
    expect(load).not.toHaveBeenCalled();
    // The first call waits for its code, the second finds it; neither may be overtaken.
    const first = addNote(db, 'first');
    const between = db.execute('INSERT INTO note (text) VALUES (?)', ['between']);
    const second = addNote(db, 'second');
    const after = db.execute('INSERT INTO note (text) VALUES (?)', ['after']);
    expect(await Promise.all([first, between, second, after])).toEqual(['first', undefined, 'second', undefined]);
    expect(db.raw.prepare('SELECT text FROM note ORDER BY n').pluck().all()).toEqual(['first', 'between', 'second', 'after']);
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('rejects with the failure of the fetch or of the operation, and the connection goes on', async () => {
    const db = openNotes();
    const unreachable = onFirstCall(async (): Promise<typeof module> => {
      throw new TypeError('Importing a module script failed.');
    }, 'addNote');
    await expect(unreachable(db, 'lost')).rejects.toThrow('Importing a module script failed.');
    await expect(onFirstCall(async () => module, 'refuse')(db)).rejects.toThrow('the batch is already committed');
    await db.execute('INSERT INTO note (text) VALUES (?)', ['still']);
    expect(db.raw.prepare('SELECT text FROM note').pluck().all()).toEqual(['still']);
  });
});
