// @vitest-environment happy-dom
import { cleanup, render, screen } from '@testing-library/preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});
// Each case is a launch of its own: the copy's failure is mentioned once a launch.
beforeEach(() => vi.resetModules());

const card = async () => (await import('./LaunchNotesCard')).LaunchNotesCard;

function shellWithBackup(status: { failed: boolean; error: string }) {
  vi.stubGlobal('__TALLOWMERE_SHELL__', true);
  vi.stubGlobal('webkit', {
    messageHandlers: { tallowmere: { postMessage: async () => ({ json: JSON.stringify(status) }) } },
  });
}

const BACKUP_TEXT =
  'Tallowmere could not make its launch copy of your data this time (Not a directory). Your data opened as usual, ' +
  'and the copies from earlier launches are kept in the backups folder beside it.';

describe('LaunchNotesCard', () => {
  it('mentions a launch copy that could not be made once: not again when the Overview is drawn anew', async () => {
    shellWithBackup({ failed: true, error: 'Not a directory' });
    const LaunchNotesCard = await card();
    const first = render(<LaunchNotesCard />);
    expect((await screen.findByText(/could not make its launch copy/)).textContent).toBe(BACKUP_TEXT);
    first.unmount();
    const { container } = render(<LaunchNotesCard />);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(container.textContent).toBe('');
  });

  it('lists what the load left out', async () => {
    shellWithBackup({ failed: false, error: '' });
    const LaunchNotesCard = await card();
    render(<LaunchNotesCard notes={['Left out goal "Roof": the target figure (infinity) is beyond …', 'Reading your goals failed (x).']} />);
    screen.getByText('Not everything in your data could be used, so some of it is not shown; nothing was deleted:');
    expect(screen.getAllByRole('listitem').map((item) => item.textContent)).toEqual([
      'Left out goal "Roof": the target figure (infinity) is beyond …',
      'Reading your goals failed (x).',
    ]);
    expect(screen.queryByText(/launch copy/)).toBeNull();
  });

  it('draws nothing when the copy was made and nothing was left out', async () => {
    shellWithBackup({ failed: false, error: '' });
    const LaunchNotesCard = await card();
    const { container } = render(<LaunchNotesCard notes={[]} />);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(container.textContent).toBe('');
  });
});
