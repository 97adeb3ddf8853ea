// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { answerConfirm } from '../../app/answer-confirm.fixture';
import type { AppData, LeftOutRecord } from '../../app/app-data';
import { LeftOutCard } from './LeftOutCard';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const LOT: LeftOutRecord = { kind: 'stockLot', id: '2', record: 'stock lot "AAPL"', problem: 'the shares figure (1e+308) is beyond what Tallowmere can use' };
const ENTRY: LeftOutRecord = { kind: 'entry', id: 't9', record: 'register entry "Sold 1000000 ACME" of 2026-12-18', problem: 'the amount figure (1000000000000000) is beyond what Tallowmere can use' };

function appWith(deleteLeftOut: (id: string) => Promise<void>) {
  return { data: { leftOut: [LOT, ENTRY] } as unknown as AppData, deleteLeftOut: vi.fn(deleteLeftOut) };
}

describe('the left-out card', () => {
  it('shows each record with its reason and deletes one only after a yes', async () => {
    const app = appWith(async () => {});
    render(<LeftOutCard app={app} />);
    expect([...document.querySelectorAll('.left-out-list li span')].map((s) => s.textContent)).toEqual([
      'Stock lot "AAPL": the shares figure (1e+308) is beyond what Tallowmere can use.',
      'Register entry "Sold 1000000 ACME" of 2026-12-18: the amount figure (1000000000000000) is beyond what Tallowmere can use.',
    ]);
    fireEvent.click(screen.getByRole('button', { name: 'Delete register entry "Sold 1000000 ACME" of 2026-12-18' }));
    await answerConfirm('No');
    expect(app.deleteLeftOut).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: 'Delete register entry "Sold 1000000 ACME" of 2026-12-18' }));
    await answerConfirm('Yes');
    await screen.findByText('Deleted register entry "Sold 1000000 ACME" of 2026-12-18.');
    expect(app.deleteLeftOut).toHaveBeenCalledWith('t9');
  });

  it('says a failed delete in words, a full disk without blaming the record', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const full = 'The disk is full, so Tallowmere cannot open or save its data in /d. Free some space on that disk, then try again.';
    render(<LeftOutCard app={appWith(() => Promise.reject(new Error(full)))} />);
    fireEvent.click(screen.getByRole('button', { name: 'Delete stock lot "AAPL"' }));
    await answerConfirm('Yes');
    await screen.findByText(full);
  });

  it('draws nothing when the load left nothing out', () => {
    const { container } = render(<LeftOutCard app={{ data: {} as AppData, deleteLeftOut: async () => {} }} />);
    expect(container.textContent).toBe('');
  });
});
