// Turns the court figures (J, Q, K) of the installed playing-card deck into an illustration set:
// node courts.js DECK_MODULE OUT_JSON. The deck is a React component module; each card is rendered here
// with a stand-in createElement that records the element tree, and the large figure is kept.
'use strict';
const fs = require('fs');
const path = require('path');

const [deckModule, outPath] = process.argv.slice(2);
if (!deckModule || !outPath) {
    console.error('usage: node courts.js DECK_MODULE OUT_JSON');
    process.exit(2);
}

// The module is an ES module with imports of React; evaluate its body as a function of our stand-ins.
function loadDeck(file) {
    let source = fs.readFileSync(file, 'utf8').replace(/^import .*$/gm, '');
    source = source.replace(/export \{([^}]*)\};?/, (_, names) =>
        'return {' + names.replace(/(\w+) as (\w+)/g, '$2: $1') + '}');
    const React = {createElement: (type, props, ...children) => ({type, props: props || {}, children})};
    return new Function('React', '_extends', source)(React, Object.assign);
}

// The deck's colours, moved to the palette of the client's cards.
const ink = {'#44F': '#1d3f8f', '#FC4': '#f2b632', 'red': '#c8141e', '#000': '#1c1418'};

function attributeName(key) {
    if (key === 'xlinkHref') return 'href';
    if (key === 'viewBox' || key === 'preserveAspectRatio') return key;
    return key.replace(/[A-Z]/g, c => '-' + c.toLowerCase());
}

function toSvg(node) {
    if (typeof node !== 'object') return String(node);
    const attributes = Object.entries(node.props)
        .filter(([key, value]) => value != null && !/^(className|xmlns)/.test(key))
        .map(([key, value]) => ` ${attributeName(key)}="${ink[String(value).toUpperCase()] || ink[value] || value}"`)
        .join('');
    return `<${node.type}${attributes}>${node.children.filter(Boolean).map(toSvg).join('')}</${node.type}>`;
}

// A card's large figure is its symbol definitions and the tall <use> that places them.
function figure(card) {
    const parts = card.children.filter(c => c && (c.type === 'symbol' || c.type === 'defs' ||
                                                  (c.type === 'use' && c.props.height > 200)));
    return `<g transform="translate(83 131)">${parts.map(toSvg).join('')}</g>`;
}

const deck = loadDeck(deckModule);
const icons = {};
for (const suit of 'SHDC')
    for (const rank of 'jqk') icons[rank.toUpperCase() + suit] = {body: figure(deck[suit + rank]({}))};

fs.mkdirSync(path.dirname(outPath), {recursive: true});
fs.writeFileSync(outPath, JSON.stringify({width: 166, height: 262, icons}));
