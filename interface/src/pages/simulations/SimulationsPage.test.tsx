// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { AppState } from '../../app/app-state';
import { Root } from '../../root/Root';
import { loadEveryPage } from '../../root/page-modules';
import { MockClient } from '../../preview/mock-client';
import { PAINT_DELAY_MS } from './use-simulation-run';

// The pages' chunks are fetched up front, so a tab draws its page as soon as it is chosen.
beforeAll(loadEveryPage);
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const INVITATION = /^The Overview's success figure comes from 400 fixed futures/;

async function openSimulations(): Promise<AppState> {
  const state = new AppState(new MockClient(), false);
  render(<Root state={state} />);
  await act(() => state.open());
  fireEvent.click(screen.getByRole('tab', { name: 'Simulations' }));
  return state;
}

const runButton = () => document.querySelector<HTMLButtonElement>('.monte-carlo button')!;
const tiles = () => [...document.querySelectorAll('.sim-tiles .tile')];
const successSub = () => tiles()[0]!.querySelector('.sub')!.textContent;

async function press(): Promise<void> {
  fireEvent.click(runButton());
  await act(async () => {
    await vi.advanceTimersByTimeAsync(PAINT_DELAY_MS);
  });
}

describe('SimulationsPage', () => {
  it('invites a run, shows the busy button first, then four tiles and the band', async () => {
    vi.useFakeTimers();
    const state = await openSimulations();
    screen.getByText(INVITATION);
    screen.getByText(
      '1,000 futures with returns averaging 7% and swinging ±12% a year. The question each time: does the money last to 95?',
    );
    expect(runButton().textContent).toBe('Run 1,000 futures');

    fireEvent.click(runButton());
    expect(runButton().textContent).toBe('Running…');
    expect(runButton().disabled).toBe(true);
    await act(async () => {
      await vi.advanceTimersByTimeAsync(PAINT_DELAY_MS);
    });

    expect(runButton().textContent).toBe('Run again');
    expect(runButton().disabled).toBe(false);
    expect(tiles().map((t) => t.querySelector('.cap')!.textContent)).toEqual([
      'Success rate',
      'If markets disappoint',
      'Typical future',
      'If markets shine',
    ]);
    const [lasted, short] = successSub()!.match(/^(\d+) lasted past 95 · (\d+) fell short$/)!.slice(1).map(Number);
    expect(lasted! + short!).toBe(1000);
    expect(document.querySelector('.range-of-futures path.band-area')!.getAttribute('d')).toMatch(/ Z$/);
    expect(document.querySelector('.range-of-futures path.line')!.getAttribute('d')!.split(' ')).toHaveLength(49);
    // Retiring at 62 at age 47 over 49 rows: 15 of 48 steps across 860 units.
    expect(Number(document.querySelector('.range-of-futures line.marker')!.getAttribute('x1'))).toBeCloseTo(268.75, 6);
    expect(screen.queryByText(INVITATION)).toBeNull();
    state.dispose();
  });

  it('keeps the old result after a plan change until the next run, and forgets it when the tab is left', async () => {
    vi.useFakeTimers();
    const state = await openSimulations();
    await press();
    const before = successSub();
    act(() => state.app!.patchDoc((d) => (d.assumptions.horizonAge = 90)));
    expect(successSub()).toBe(before);
    screen.getByText(/^1,000 futures .* does the money last to 90\?$/);

    await press();
    expect(successSub()).toMatch(/ lasted past 90 · /);

    fireEvent.click(screen.getByRole('tab', { name: 'Overview' }));
    fireEvent.click(screen.getByRole('tab', { name: 'Simulations' }));
    screen.getByText(INVITATION);
    expect(runButton().textContent).toBe('Run 1,000 futures');
    state.dispose();
  });

  it('replays history beside the random futures: the count of starting years, the hardest ones, the chart on axes', async () => {
    vi.useFakeTimers();
    const state = await openSimulations();
    const replayButton = () => document.querySelector<HTMLButtonElement>('.history-head button')!;
    expect(replayButton().textContent).toBe('Replay history');
    act(() => state.app!.patchDoc((d) => (d.assumptions.retireSpending = 140_000)));
    fireEvent.click(replayButton());
    expect(replayButton().textContent).toBe('Replaying…');
    await act(async () => {
      await vi.advanceTimersByTimeAsync(PAINT_DELAY_MS);
    });
    const replay = state.app!.replayHistory()!;
    const lasted = replay.lasted.filter(Boolean).length;
    screen.getByText(`${lasted} of ${replay.runs} starting years since 1871 lasted past 95`);
    expect(lasted).toBeLessThan(replay.runs);
    const first = replay.shortfalls[0]!;
    screen.getByText(`Starting in ${first.startYear}: the money ran out at age ${first.age} (in ${first.year}).`);
    const chart = document.querySelector('.history-range svg')!;
    const bottom = [...chart.querySelectorAll('text.axis-label')].map((t) => t.textContent);
    expect(bottom).toContain('age 472026');
    expect(bottom).toContain('$0');
    screen.getByText(/^Amounts are future dollars: what the balance will read in that year, with 3% inflation/);
    // The random futures' invitation stays: the two runs are independent.
    screen.getByText(INVITATION);
    state.dispose();
  });

  it('says why a plan without years gives nothing to simulate, and the button comes back', async () => {
    vi.useFakeTimers();
    const state = await openSimulations();
    await press();
    act(() => state.app!.patchDoc((d) => (d.assumptions.horizonAge = 40)));
    await press();
    screen.getByText(
      'Nothing to simulate — your plan runs to age 40, which is below your current age of 47. Change “Plan to age” in Settings.',
    );
    expect(tiles()).toHaveLength(0);
    expect(runButton().textContent).toBe('Run 1,000 futures');
    expect(runButton().disabled).toBe(false);
    state.dispose();
  });
});
