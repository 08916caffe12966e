# An enemy falls: "yow-ee".
length 0.52
level -12 at 0.2
punch 4

voice  0  0.48   0  say=yaui pitch=210,290,240,380 size=0.96 env=arch
skin   0  0.08  -6  pitch=230,120
