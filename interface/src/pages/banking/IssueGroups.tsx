// The batch's unreadable rows, grouped by kind: one line per kind with how many and the way to
// acknowledge them all, and the first few rows of each as examples, never thousands of rows.
import { HiddenHeader } from '../../app/widgets';
import type { ImportIssue } from '../../store/import/pipeline';
import type { IssueGroup } from './review-figures';
import { issueGroupText, moreIssuesText } from './review-text';

export function IssueGroups(props: {
  groups: readonly IssueGroup[];
  busy: boolean;
  onAcknowledgeAll: (issueType: ImportIssue['issueType']) => void;
}) {
  return (
    <table class="t import-issues">
      <thead>
        <tr>
          <th>Rows that could not be read</th>
          <HiddenHeader />
        </tr>
      </thead>
      {props.groups.map((group) => {
        const more = moreIssuesText(group.total, group.examples.length);
        return (
          <tbody key={group.issueType}>
            <tr class="issue-group">
              <td>
                <b>{issueGroupText(group.issueType, group.total)}</b>
              </td>
              <td class="num">
                {group.open > 0 ? (
                  <button type="button" class="btn small" disabled={props.busy} onClick={() => props.onAcknowledgeAll(group.issueType)}>
                    {group.total === 1 ? 'Acknowledge' : 'Acknowledge all'}
                  </button>
                ) : (
                  <span class="muted">acknowledged</span>
                )}
              </td>
            </tr>
            {group.examples.map((issue) => (
              <tr key={issue.id} class="issue-example">
                <td colSpan={2} class="small">
                  {issue.detail}
                </td>
              </tr>
            ))}
            {more && (
              <tr class="issue-example">
                <td colSpan={2} class="small muted">
                  {more}
                </td>
              </tr>
            )}
          </tbody>
        );
      })}
    </table>
  );
}
