// Syntax guard for the PowerShell scripts the program carries (no PowerShell runs here): parses
// each file with the tree-sitter PowerShell grammar and fails on any error node, except the one
// kind the grammar gets wrong - a WinRT type literal such as
// [Windows.Networking.Connectivity.NetworkInformation,Windows.Networking.Connectivity,ContentType=WindowsRuntime],
// whose assembly-qualified part it cannot read.
//   node --liftoff-only powershell_syntax_guard.mjs <node_modules folder> <script.ps1>...
// Exit code 77 (a skip for ctest) when the grammar is not installed.
import fs from 'fs';
import path from 'path';
import { pathToFileURL } from 'url';

const [modules, ...scripts] = process.argv.slice(2);
const grammar = path.join(modules ?? '', 'tree-sitter-powershell', 'tree-sitter-powershell.wasm');
const binding = path.join(modules ?? '', 'web-tree-sitter', 'web-tree-sitter.js');
if (!modules || !fs.existsSync(grammar) || !fs.existsSync(binding)) {
    console.log(`powershell syntax guard: no grammar in ${modules}; skipped`);
    process.exit(77);
}
const { Parser, Language, Query } = await import(pathToFileURL(binding).href);
await Parser.init();
const language = await Language.load(grammar);
const parser = new Parser();
parser.setLanguage(language);
// A query finds the error nodes far faster than walking the tree from script.
const errors = new Query(language, '(ERROR) @error (MISSING) @missing');

const winRtTail = /^,[A-Za-z][A-Za-z0-9.]*,ContentType=WindowsRuntime$/;

function problems(source) {
    const lines = source.split('\n');
    const found = [];
    for (const { name, node } of errors.captures(parser.parse(source).rootNode)) {
        const row = node.startPosition.row;
        const known = name === 'error' && winRtTail.test(node.text) && lines[row].includes(node.text + ']');
        if (!known) {
            found.push(`${row + 1}:${node.startPosition.column + 1} ${name} ${JSON.stringify(node.text.slice(0, 60))}`);
        }
    }
    return found;
}

let failed = false;
for (const script of scripts) {
    const source = fs.readFileSync(script, 'utf8');
    const found = problems(source);
    for (const line of found) console.log(`${script}:${line}`);
    failed ||= found.length > 0;
    // The guard must be able to fail: the same file with its last closing brace gone, or with
    // an unclosed string, is refused.
    const lastBrace = source.lastIndexOf('}');
    const firstQuote = source.search(/^[^#\n]*"/m) >= 0
        ? source.indexOf('"', source.search(/^[^#\n]*"/m)) : -1;
    if (lastBrace < 0 || problems(source.slice(0, lastBrace) + source.slice(lastBrace + 1)).length === 0 ||
        (firstQuote >= 0 && problems(source.slice(0, firstQuote) + '"' + source.slice(firstQuote)).length === 0)) {
        console.log(`${script}: a broken copy parses cleanly; the guard cannot be trusted`);
        failed = true;
    }
}
console.log(failed ? 'powershell syntax guard: FAILED' : `powershell syntax guard: ${scripts.length} script(s) clean`);
process.exit(failed ? 1 : 0);
