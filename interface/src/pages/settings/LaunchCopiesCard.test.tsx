// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/preact';
import { afterEach, describe, expect, it } from 'vitest';
import type { LaunchCopyFacts } from '../../app/methods/launch-copy-methods';
import { UserError } from '../../model/user-error';
import { LaunchCopiesCard } from './LaunchCopiesCard';

afterEach(cleanup);

const COPY: LaunchCopyFacts = {
  name: 'copy-1.db',
  modifiedAt: '2026-12-16T09:05:00.000Z',
  sizeBytes: 2048,
  entries: 12,
  netWorth: { date: '2026-12-16', cents: 100 },
};

function show(native: boolean, restore: (name: string) => Promise<void> = async () => {}, listed: LaunchCopyFacts[] | null = [COPY]) {
  const restored: string[] = [];
  const view = render(
    <LaunchCopiesCard
      app={{
        native,
        launchCopies: async () => listed,
        restoreLaunchCopy: async (name) => {
          restored.push(name);
          await restore(name);
        },
      }}
    />,
  );
  return { restored, view };
}

async function answer(yes: boolean) {
  await screen.findByText(/^Restore the launch copy of/);
  await waitFor(() => expect(document.activeElement?.textContent).toBe('No'));
  fireEvent.click(screen.getByRole('button', { name: yes ? 'Yes' : 'No' }));
}

describe('the launch copies card', () => {
  it('is not drawn outside the shell, where there are no launch copies, nor by a shell that cannot list them', async () => {
    expect(show(false).view.container.textContent).toBe('');
    cleanup();
    const { view } = show(true, undefined, null);
    await waitFor(() => expect(view.container.textContent).toBe(''));
    cleanup();
    expect(await show(true, undefined, []).view.findByText(/^None yet: Tallowmere copies your data/)).toBeTruthy();
  });

  it('restores a copy only after Yes to a question that defaults to No, and shows the shell\'s refusal', async () => {
    const { restored } = show(true, async () => {
      throw new UserError('That copy was made by a newer version of Tallowmere; it cannot be restored here.');
    });
    expect(await screen.findByText('12 entries')).toBeTruthy();
    fireEvent.click(screen.getByText('Restore…'));
    await answer(false);
    expect(restored).toEqual([]);
    fireEvent.click(screen.getByText('Restore…'));
    await answer(true);
    expect(
      await screen.findByText('Could not restore the launch copy: That copy was made by a newer version of Tallowmere; it cannot be restored here.'),
    ).toBeTruthy();
    expect(restored).toEqual(['copy-1.db']);
  });
});
