namespace quillrun {}
