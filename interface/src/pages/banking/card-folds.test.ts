import { describe, expect, it } from 'vitest';
import { readFolded } from './card-folds';

describe('remembered folds', () => {
  it.each([
    ['["import","recurring"]', ['import', 'recurring']],
    ['[]', []],
    [null, []],
    ['not json', []],
    ['{"import":true}', []],
    ['["import",3,null]', ['import']],
  ])('%j folds %j', (text, names) => {
    expect([...readFolded(text)]).toEqual(names);
  });
});
