// @vitest-environment happy-dom
import { cleanup, render, screen } from '@testing-library/preact';
import { afterEach, expect, it } from 'vitest';
import { WordMark } from './WordMark';

afterEach(cleanup);

it('draws the word mark as one labelled image', () => {
  render(<WordMark />);
  const mark = screen.getByRole('img', { name: 'Tallowmere' });
  expect([mark.getAttribute('viewBox'), mark.getAttribute('height')]).toEqual(['30 10 420 100', '30']);
});
