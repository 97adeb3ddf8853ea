// Page tests answer the in-page yes/no question (`confirmAction`) as a user does.
import { fireEvent, waitFor, within } from '@testing-library/preact';

/** Waits for the question and clicks `reply`. */
export async function answerConfirm(reply: 'Yes' | 'No'): Promise<void> {
  const dialog = await waitFor(() => {
    const found = document.querySelector('dialog.confirm');
    if (!found) throw new Error('no question yet');
    return found as HTMLElement;
  });
  fireEvent.click(within(dialog).getByText(reply));
}
