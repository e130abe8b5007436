CQelTSTrigger
{
    tid = "12";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActEscort
            {
                etype = "0";
                start = "1";
                taid = "255";
                tblidx = "-1";
                tsshare = "1";
            }
        }
    }
}
