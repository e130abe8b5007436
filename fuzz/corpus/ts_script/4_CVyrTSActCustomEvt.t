CQelTSTrigger
{
    tid = "4";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActCustomEvt
            {
                ceid = "-1";
                taid = "255";
            }
        }
    }
}
