import { describe, expect, it } from 'vitest';
import { rowsAsObjects } from './row-lists';

describe('rowsAsObjects', () => {
  it('keys every row by the column names, in order, keeping each value as it is', () => {
    expect(
      rowsAsObjects({
        columns: ['id', 'amountCents', 'memo', 'rate'],
        rows: [
          ['a', 120, null, 0.5],
          ['b', -3, '', 0],
        ],
      }),
    ).toEqual([
      { id: 'a', amountCents: 120, memo: null, rate: 0.5 },
      { id: 'b', amountCents: -3, memo: '', rate: 0 },
    ]);
  });

  it('answers the same objects as the JSON text of keyed rows would, a repeated name included', () => {
    const lists = { columns: ['n', 'n', 'label'], rows: [[1, 2, 'x']] };
    expect(rowsAsObjects(lists)).toEqual(JSON.parse('[{"n":1,"n":2,"label":"x"}]'));
  });

  it('answers no rows for none', () => {
    expect(rowsAsObjects({ columns: [], rows: [] })).toEqual([]);
  });
});
