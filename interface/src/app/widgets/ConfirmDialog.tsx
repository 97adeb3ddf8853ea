// The yes/no question of the browser preview, drawn in the page: the browser's own box cannot
// make No the default, and a destructive question must not be answered Yes by one Enter.
import { render } from 'preact';
import { useEffect, useId, useRef } from 'preact/hooks';
import { PRODUCT_NAME } from '../../constants';

function ConfirmDialog(props: { question: string; destructive: boolean; onAnswer: (yes: boolean) => void }) {
  const dialog = useRef<HTMLDialogElement>(null);
  const no = useRef<HTMLButtonElement>(null);
  const yes = useRef<HTMLButtonElement>(null);
  const questionId = useId();
  useEffect(() => {
    // Modal: the page behind is inert until the question is answered.
    if (dialog.current && !dialog.current.open) dialog.current.showModal?.();
    (props.destructive ? no : yes).current?.focus();
  }, []);
  return (
    <dialog
      ref={dialog}
      class="confirm"
      aria-labelledby={questionId}
      // Escape answers No; the dialog is removed with the answer, not closed by the browser.
      onCancel={(event) => {
        event.preventDefault();
        props.onAnswer(false);
      }}
      onClose={() => props.onAnswer(false)}
    >
      <h2 class="confirm-title">{PRODUCT_NAME}</h2>
      <p id={questionId}>{props.question}</p>
      <div class="confirm-buttons">
        <button ref={no} type="button" class="btn" onClick={() => props.onAnswer(false)}>
          No
        </button>
        <button
          ref={yes}
          type="button"
          class={props.destructive ? 'btn danger' : 'btn primary'}
          onClick={() => props.onAnswer(true)}
        >
          Yes
        </button>
      </div>
    </dialog>
  );
}

/** Asks in a modal dialog drawn in the page; the focused default is No for a destructive question. */
export function askInPage(question: string, destructive: boolean): Promise<boolean> {
  return new Promise((resolve) => {
    const host = document.createElement('div');
    document.body.appendChild(host);
    let answered = false;
    const answer = (yes: boolean) => {
      if (answered) return;
      answered = true;
      render(null, host);
      host.remove();
      resolve(yes);
    };
    render(<ConfirmDialog question={question} destructive={destructive} onAnswer={answer} />, host);
  });
}
