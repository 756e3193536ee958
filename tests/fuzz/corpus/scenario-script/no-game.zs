# files: README.TXT
show
