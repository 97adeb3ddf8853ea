import { describe, expect, it } from 'vitest';
import { successTone } from './success-tone';

describe('successTone', () => {
  it.each([
    [1, 'good'],
    [0.85, 'good'],
    [0.849, 'warn'],
    [0.7, 'warn'],
    [0.699, 'bad'],
    [0, 'bad'],
  ])('a success of %d is %s', (success, tone) => {
    expect(successTone(success)).toBe(tone);
  });
});
