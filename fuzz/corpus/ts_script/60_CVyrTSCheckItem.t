CQelTSTrigger
{
    tid = "60";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckItem
            {
                icnt = "0";
                iidx = "-1";
            }
        }
    }
}
