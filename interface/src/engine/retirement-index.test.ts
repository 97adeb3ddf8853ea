import { describe, expect, it } from 'vitest';
import { retirementIndex, retirementYear } from './retirement-index';

describe('retirementIndex', () => {
  it.each([
    ['retiring at 62 at 47 over 49 rows', 47, 62, 49, 15],
    ['already retired', 70, 62, 26, 0],
    ['retiring after the horizon', 47, 100, 49, 48],
    ['retiring this year', 62, 62, 34, 0],
    ['no rows', 47, 62, 0, 0],
    ['a fractional age: the first row at or past retirement', 46.5, 62, 49, 16],
  ])('%s', (_, age, retirementAge, rows, index) => {
    expect(retirementIndex({ age, retirementAge }, rows)).toBe(index);
  });

  it('puts retirement at 62 at age 47 in 2026 in 2041', () => {
    expect(retirementYear({ age: 47, retirementAge: 62 }, 2026)).toBe(2041);
  });
});
