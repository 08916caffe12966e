# Wind over high ground.
loop 4
level -18 at 0.5

noise  0  5   0  band=380,620,450,760,500,380 q=3 env=hold gust=1.5,0.45
noise  0  5  -9  band=950,1350,1050,1500,950 q=16 env=hold gust=1,0.7
noise  0  5  -7  low=220 env=hold
