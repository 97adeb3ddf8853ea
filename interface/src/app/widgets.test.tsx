// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { confirmAction } from './confirm-action';
import { NumberField, SelectField } from './fields';
import { WordMark } from './WordMark';

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe('shared widgets', () => {
  it('delivers 0 from a cleared or unreadable number field and shows 0 for a non-finite value', () => {
    const changes: number[] = [];
    render(<NumberField label="Age" value={Number.NaN} onChange={(v) => changes.push(v)} />);
    const input = screen.getByLabelText('Age') as HTMLInputElement;
    expect(input.value).toBe('0');
    for (const text of ['', '61.5', 'abc']) fireEvent.input(input, { target: { value: text } });
    expect(changes).toEqual([0, 61.5, 0]);
  });

  it('keeps an emptied number field empty while its value is 0, and shows a new value from outside', () => {
    function Harness({ value }: { value: number }) {
      return <NumberField label="Spending" value={value} onChange={() => {}} />;
    }
    const view = render(<Harness value={0} />);
    const input = screen.getByLabelText('Spending') as HTMLInputElement;
    fireEvent.input(input, { target: { value: '' } });
    view.rerender(<Harness value={0} />);
    expect(input.value).toBe('');
    view.rerender(<Harness value={72000} />);
    expect(input.value).toBe('72000');
  });

  it('hands the chosen option value to the select handler', () => {
    const onChange = vi.fn();
    const options = [['USD', 'USD — US dollar $'], ['GBP', 'GBP — British pound £']] as const;
    render(<SelectField label="Currency" value="USD" options={options} onChange={onChange} />);
    fireEvent.change(screen.getByLabelText('Currency'), { target: { value: 'GBP' } });
    expect(onChange).toHaveBeenCalledWith('GBP');
  });

  it('draws the word mark as one labelled image', () => {
    render(<WordMark />);
    const mark = screen.getByRole('img', { name: 'Tallowmere' });
    expect([mark.getAttribute('viewBox'), mark.getAttribute('height')]).toEqual(['30 10 420 100', '30']);
  });

  it('asks the native dialog inside the shell and the browser box elsewhere', async () => {
    const confirm = vi.fn(() => true);
    vi.stubGlobal('confirm', confirm);
    expect(await confirmAction('Delete it?')).toBe(true);
    expect(confirm).toHaveBeenCalledWith('Delete it?');

    const postMessage = vi.fn(async (_request: string) => 'No');
    vi.stubGlobal('__TALLOWMERE_SHELL__', true);
    vi.stubGlobal('webkit', { messageHandlers: { tallowmere: { postMessage } } });
    expect(await confirmAction('Delete it?')).toBe(false);
    expect(JSON.parse(postMessage.mock.calls[0][0])).toEqual(
      expect.objectContaining({
        command: 'dialog_ask',
        args: expect.objectContaining({ message: 'Delete it?', title: 'Tallowmere', kind: 'info' }),
      }),
    );
    postMessage.mockResolvedValueOnce('Yes');
    expect(await confirmAction('Delete it?')).toBe(true);
  });
});
