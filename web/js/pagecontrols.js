// The page's side of picker::Controls: the picker reads and writes its state
// here through the bridge (web/bridge.cpp), exactly as it does the desktop
// widgets, by the same names.

export class PageControls {
    constructor(boxes, values, sliders, levels) {
        this.boxes = boxes;
        this.values = values;
        this.sliders = sliders;
        this.levels = levels;
    }

    boxColour(index) {
        return this.boxes[index].colour();
    }

    setBoxColour(index, colour) {
        this.boxes[index].setColour(colour);
    }

    setValueCaption(index, caption) {
        this.values[index].setCaption(caption);
    }

    setValueBackColour(index, colour) {
        this.values[index].setBackColour(colour);
    }

    // The opaque hex code marks the selected box; assistive tools learn it
    // as the hex code's selected state and the box's current one.
    setValueOpaque(index, opaque) {
        this.values[index].setOpaque(opaque);
        this.markSelected(index, opaque);
    }

    markSelected(index, selected) {
        this.values[index].element.setAttribute('aria-selected', selected ? 'true' : 'false');
        this.boxes[index].setSelected(selected);
    }

    sliderPosition(channel) {
        return this.sliders[channel].position;
    }

    setSliderPosition(channel, position) {
        this.sliders[channel].setPosition(position);
    }

    // The slider tells assistive tools its level as its label shows it.
    setLevelCaption(channel, caption) {
        this.levels[channel].setCaption(caption);
        this.sliders[channel].element.setAttribute('aria-valuetext', caption);
    }
}
