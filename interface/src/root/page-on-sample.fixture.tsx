// Page tests on the preview's sample household: the whole frame drawn from a real AppState,
// one tab opened, and fields found and changed by their captions as a user would. Test support only.
import { act, fireEvent, render, screen, within } from '@testing-library/preact';
import { AppState } from '../app/app-state';
import { Root } from './Root';
import { loadEveryPage } from './page-modules';
import { MockClient } from '../preview/mock-client';

/** Draws the app on the sample household and opens the tab named `tab`. */
export async function openTabOnSample(tab: string): Promise<AppState> {
  await loadEveryPage();
  const state = new AppState(new MockClient(), false);
  render(<Root state={state} />);
  await act(() => state.open());
  fireEvent.click(screen.getByRole('tab', { name: tab }));
  return state;
}

/** The input or drop-down captioned exactly `caption` inside `scope`. */
export function fieldIn(scope: HTMLElement, caption: string): HTMLInputElement {
  return within(scope).getByLabelText(caption, { exact: true }) as HTMLInputElement;
}

/** Types `text` into a field as one input event. */
export function typeInto(input: HTMLInputElement, text: string): void {
  input.value = text;
  fireEvent.input(input);
}

/** Chooses the option `value` of a drop-down. */
export function chooseIn(select: HTMLInputElement, value: string): void {
  select.value = value;
  fireEvent.change(select);
}
