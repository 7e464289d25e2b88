/*
 * Seeds a new form record's lists with one zeroed entry each; captionButtons stays empty, so its
 * count starts at 0.
 */
#include "skin/manager/skin_form_record.h"

SkinFormRecord::SkinFormRecord()
{
    statusItems.Append();
    statusItemRects.Append();
    buttons.Append();
    edits.Append();
    listControls.Append();
    trackBars.Append();
    progressBars.Append();
    comboBoxes.Append();
    upDowns.Append();
    headers.Append();
    keyedContainers.Append();
    containers.Append();
    dockedChildren.Append();
}
